#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The player's values before their last change.
// TODO: only what its callers need so far is here.
class SystemOldData : public SystemBase {
public:
    void UpdateHeroLevelExp() {}  // TODO: take the snapshot
    void Init() {}                // TODO: the set-up after sign-in

    int HeroLevel = 0;
    int HeroExp = 0;
};

}  // namespace Tavrin
