#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The player's name, portrait and options.
// TODO: only what its callers need so far is here.
class SystemSetUp : public SystemBase {};

}  // namespace Tavrin
