#pragma once

#include "battle/scene/CustomBehaviour.h"

namespace Tavrin {

class AvatarBehaviour;

// Carries the unit on whose object it sits along a curve, and then removes itself. However it ends, the unit
// gets its collider setting back.
class CurveForceBehaviour : public CustomBehaviour {
public:
    // From `p0`, drawn toward `p1`, to `p2`, in the time that `dis` takes at `speed`.
    void StartUseForce(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float speed, float dis,
                       AvatarBehaviour* avatarBeh, bool lastEnableAgentCollider);
    void TickUpdate() override;
    // Ends the move at once, so that another can start.
    void deleteThis() { engine::DestroyImmediate(this); }

protected:
    void OnDestroy() override;

private:
    engine::Vec3 p0_{}, p1_{}, p2_{};
    float time_ = 0;
    float process_ = 0;
    bool finishForce_ = true;
    engine::Ref<AvatarBehaviour> avatarBeh_;
    bool lastEnableAgentCollider_ = false;
};

}  // namespace Tavrin
