#pragma once

#include "battle/scene/CustomBehaviour.h"

namespace Tavrin {

class AvatarBase;
struct SummonObjectParameters;

// A skill's projectile or area.
// TODO: flying, striking and dying.
class SummonBehaviourBase : public CustomBehaviour {
public:
    // The start data holds the row, the aim and what is known of the cast.
    virtual void Init(AvatarBase* caster, const SummonObjectParameters& start) {}
    virtual void StartShoot(AvatarBase* target) {}
    virtual void StartShoot(float angle, float offset, AvatarBase* target) {}
    void CheckDieByAvatarSpiritChange() {}
    void CheckDieByAvatarDead() {}
};

}  // namespace Tavrin
