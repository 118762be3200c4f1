#pragma once

#include "battle/scene/CustomBehaviour.h"

namespace Tavrin {

class AvatarBehaviour;

// Carries a unit along a curve.
// TODO: the move.
class CurveForceBehaviour : public CustomBehaviour {
public:
    void StartUseForce(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float speed, float dis,
                       AvatarBehaviour* avatarBeh, bool lastEnableAgentCollider) {}
    void deleteThis() {}
};

}  // namespace Tavrin
