#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Local notifications.
// TODO: only what its callers need so far is here.
class SystemPush : public SystemBase {};

}  // namespace Tavrin
