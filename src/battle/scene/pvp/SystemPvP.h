#pragma once

#include <memory>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class PvPClient;

// Matches against another player.
// TODO: only what its callers need so far is here.
class SystemPvP : public SystemBase {
public:
    void OnPvPPair(const base::Json& reply) {}  // TODO: act on it
    void OnAppQuit() {}                         // TODO: leave the room

    bool pvpLevel = false;
    std::shared_ptr<PvPClient> pvpClient;
};

}  // namespace Tavrin
