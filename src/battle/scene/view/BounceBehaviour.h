#pragma once

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"
#include "kit/tween/Motion.h"

namespace Tavrin {

// Makes a unit hop a short way from a caster, within its lane.
class BounceBehaviour : public engine::Behaviour {
public:
    // Ignored from one start to the next stop.
    void StartBounce(float y, float durTime);
    // Lands the unit at the end of its hop.
    void StopBounce();

    engine::Vec3 casterPosition{};

private:
    bool inBounce_ = false;
    kit::Motion tween_;
};

}  // namespace Tavrin
