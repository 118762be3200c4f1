#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// VIP levels and cards.
// TODO: only what its callers need so far is here.
class SystemVip : public SystemBase {};

}  // namespace Tavrin
