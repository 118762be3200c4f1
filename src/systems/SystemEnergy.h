#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Energy and its recovery.
// TODO: only what its callers need so far is here.
class SystemEnergy : public SystemBase {
public:
    void Init() {}          // TODO: the set-up after sign-in
    void UpdateEnergy() {}  // TODO: read the energy from the player's record
};

}  // namespace Tavrin
