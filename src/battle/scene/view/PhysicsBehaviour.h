#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarBase;

// Knocks a unit back or launches it.
// TODO: the motion.
class PhysicsBehaviour : public engine::Behaviour {
public:
    void StartMove(AvatarBase* caster, engine::Vec3 direction, float horizontalSpeed, float verticalSpeed,
                   float time) {}
    void StopMove() {}

    bool pausing = false;
};

}  // namespace Tavrin
