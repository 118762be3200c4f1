#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Synchronisation with other players.
// TODO: only what its callers need so far is here.
class SystemSync : public SystemBase {};

}  // namespace Tavrin
