#pragma once

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"
#include "kit/tween/Motion.h"

namespace Tavrin {

// Pushes a unit along its lane, away from a caster, but never past the lane's ends or a building in its way.
class HitBackBehaviour : public engine::Behaviour {
public:
    // Ignored from one start to the next stop.
    void StartHitBack(float x, float durTime);
    // Leaves the unit where it is.
    void StopHitBack();

    // A unit that pushes itself goes the way its object faces.
    bool castSelf = false;
    engine::Vec3 casterPosition{};

private:
    void onComplete();

    bool inHitBack_ = false;
    kit::Motion tween_;
    engine::Vec3 targetPos_{};
};

}  // namespace Tavrin
