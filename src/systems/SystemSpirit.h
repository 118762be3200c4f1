#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Spirits.
// TODO: only what its callers need so far is here.
class SystemSpirit : public SystemBase {};

}  // namespace Tavrin
