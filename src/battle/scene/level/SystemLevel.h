#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The running level.
// TODO: only what its callers need so far is here.
class SystemLevel : public SystemBase {
public:
    void Init() {}    // TODO: the set-up after sign-in
    void Update() {}  // TODO: the level and wave timers
    bool IsInTown() const { return false; }
};

}  // namespace Tavrin
