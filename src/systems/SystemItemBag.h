#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The item bag of the online game.
// TODO: only what its callers need so far is here.
class SystemItemBag : public SystemBase {};

}  // namespace Tavrin
