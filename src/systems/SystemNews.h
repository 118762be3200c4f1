#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// News.
// TODO: only what its callers need so far is here.
class SystemNews : public SystemBase {};

}  // namespace Tavrin
