#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Rankings.
// TODO: only what its callers need so far is here.
class SystemRank : public SystemBase {};

}  // namespace Tavrin
