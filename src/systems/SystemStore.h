#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The stores of the online game.
// TODO: only what its callers need so far is here.
class SystemStore : public SystemBase {};

}  // namespace Tavrin
