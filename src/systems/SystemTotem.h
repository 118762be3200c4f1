#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Totems.
// TODO: only what its callers need so far is here.
class SystemTotem : public SystemBase {};

}  // namespace Tavrin
