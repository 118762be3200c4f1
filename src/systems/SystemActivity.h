#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Timed activities.
// TODO: only what its callers need so far is here.
class SystemActivity : public SystemBase {
public:
    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
