#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Statistics of the online game.
// TODO: only what its callers need so far is here.
class SystemStatistics : public SystemBase {};

}  // namespace Tavrin
