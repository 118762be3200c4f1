#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Makes a unit jump away from a caster.
// TODO: the jump.
class BounceBehaviour : public engine::Behaviour {
public:
    void StartBounce(float y, float durTime) {}
    void StopBounce() {}

    engine::Vec3 casterPosition{};
};

}  // namespace Tavrin
