#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The hero's level and experience from before a reward, for a display that counts up from them.
class SystemOldData : public SystemBase {
public:
    // Takes the snapshot.
    void UpdateHeroLevelExp();
    int GetOldHeroLevel() const { return HeroLevel; }

    int HeroExp = 0;
    int HeroLevel = 0;
};

}  // namespace Tavrin
