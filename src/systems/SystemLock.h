#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Features that are still locked.
// TODO: only what its callers need so far is here.
class SystemLock : public SystemBase {};

}  // namespace Tavrin
