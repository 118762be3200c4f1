#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The daily sign-in of the online game.
// TODO: only what its callers need so far is here.
class SystemSignIn : public SystemBase {
public:
    void OnSignin(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
