#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Signs in through the login server.
// TODO: only what its callers need so far is here.
class SystemLogin : public SystemBase {
public:
    void ReStartGame() {}  // TODO: disconnect and return to the login map
};

}  // namespace Tavrin
