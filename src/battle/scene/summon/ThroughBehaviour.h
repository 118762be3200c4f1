#pragma once

#include <vector>

#include "battle/scene/summon/SummonBehaviourBase.h"

namespace Tavrin {

// Sweeps along the caster's lane and hits each unit that it passes once, friend or foe, until its time or its
// count of hits is used up. It goes left when it starts from a mirrored socket, and otherwise right.
class ThroughBehaviour : public SummonBehaviourBase {
public:
    void Describe(engine::Fields& fields) override;

    // For a picture that is not to be turned round when it goes left.
    bool noNeedChangeDir = false;

protected:
    void PostStartShoot() override;
    void TickOnMovement() override;
    void TickOnArrived() override {}

private:
    void TakeDirection();
    void NoteUnitsAhead();
    void HitUnitsBetween(float x0, float x1);
    void HitUnitsThatSlippedBy();
    void Hit(const AvatarRef& unit);

    int wayId_ = 0;
    bool moveLeft_ = false;
    float duration_ = 0;
    // The units hit so far, and those that were ahead after the last step.
    std::vector<AvatarRef> targets_;
    std::vector<AvatarRef> toBeTouchedTargets_;
};

}  // namespace Tavrin
