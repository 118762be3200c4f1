#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The daily sign-in of the online game.
// TODO: only what its callers need so far is here.
class SystemSignIn : public SystemBase {};

}  // namespace Tavrin
