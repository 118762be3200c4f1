#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Queued pop-ups.
// TODO: only what its callers need so far is here.
class SystemUIPopup : public SystemBase {};

}  // namespace Tavrin
