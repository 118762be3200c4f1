#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The world boss.
// TODO: only what its callers need so far is here.
class SystemWorldBoss : public SystemBase {
public:
    int MaxTimes = 0;

    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
