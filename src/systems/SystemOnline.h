#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The online status.
// TODO: only what its callers need so far is here.
class SystemOnline : public SystemBase {
public:
    void OnScrollingMessage(const base::Json& reply) {}  // TODO: act on it
    void OnUpdateFailed(const base::Json& reply) {}      // TODO: act on it
};

}  // namespace Tavrin
