#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Pushes a unit along its lane, away from a caster.
// TODO: the push.
class HitBackBehaviour : public engine::Behaviour {
public:
    void StartHitBack(float x, float durTime) {}
    void StopHitBack() {}

    bool castSelf = false;
    engine::Vec3 casterPosition{};
};

}  // namespace Tavrin
