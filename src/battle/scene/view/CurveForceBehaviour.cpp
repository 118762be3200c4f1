/*
 * Moves its object along a three-point curve, one step per tick, and destroys itself at the end.
 * StartUseForce must come first, since finishForce_ starts out true and makes the ticks idle.
 */
#include "battle/scene/view/CurveForceBehaviour.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "core/GameBehaviour.h"
#include "engine/Bezier.h"

namespace Tavrin {

void CurveForceBehaviour::StartUseForce(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float speed,
                                        float dis, AvatarBehaviour* avatarBeh, bool lastEnableAgentCollider) {
    p0_ = p0;
    p1_ = p1;
    p2_ = p2;
    // A `dis` of 6 at a speed of 12 takes half a second. Without a positive speed the time is 0,
    // and the first tick jumps to the end.
    time_ = speed > 0 ? dis / speed : 0;
    process_ = 0;
    finishForce_ = false;
    avatarBeh_ = avatarBeh;
    lastEnableAgentCollider_ = lastEnableAgentCollider;
}

void CurveForceBehaviour::TickUpdate() {
    if (finishForce_) return;
    process_ = time_ > 0 ? engine::Clamp01(process_ + GameBehaviour::delt() / time_) : 1;
    Node().SetPosition(engine::Bezier(p0_, p1_, p2_, process_));
    // Clamp01 yields exactly 1 at the end, so the equality holds.
    finishForce_ = process_ == 1;
    if (finishForce_) engine::Destroy(this);
}

void CurveForceBehaviour::OnDestroy() {
    if (avatarBeh_ && avatarBeh_->Avatar())
        avatarBeh_->Avatar()->SetEnableAgentCollider(lastEnableAgentCollider_);
}

}  // namespace Tavrin
