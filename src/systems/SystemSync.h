#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Synchronisation with other players.
// TODO: only what its callers need so far is here.
class SystemSync : public SystemBase {
public:
    void StartBackgroundJob() {}                        // TODO: on entering the town
    void OnResSyncUserData(const base::Json& reply) {}  // TODO: act on it
    void OnSyncMessage(const base::Json& reply) {}      // TODO: act on it
};

}  // namespace Tavrin
