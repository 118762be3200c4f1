#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Daily tasks.
// TODO: only what its callers need so far is here.
class SystemDaily : public SystemBase {};

}  // namespace Tavrin
