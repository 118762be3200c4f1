#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Divination.
// TODO: only what its callers need so far is here.
class SystemDivine : public SystemBase {};

}  // namespace Tavrin
