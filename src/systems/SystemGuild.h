#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Guilds.
// TODO: only what its callers need so far is here.
class SystemGuild : public SystemBase {};

}  // namespace Tavrin
