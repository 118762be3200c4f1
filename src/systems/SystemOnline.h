#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The online status.
// TODO: only what its callers need so far is here.
class SystemOnline : public SystemBase {};

}  // namespace Tavrin
