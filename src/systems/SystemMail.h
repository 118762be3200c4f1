#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Mail.
// TODO: only what its callers need so far is here.
class SystemMail : public SystemBase {};

}  // namespace Tavrin
