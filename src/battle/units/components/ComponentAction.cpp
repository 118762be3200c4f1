/*
 * Drives a unit's movement agent and its animations. Initialize picks the agent, and Reset copies
 * speed, skeletons, avoidance priority and radius from the unit, again whenever a spirit form
 * begins or ends. Animation names are played at once or wait in a queue that
 * CheckAnimationQueEmpty works through, one per call. Three speed factors and a pause count are
 * stored apart and folded into the agent's speed by ApplyAnimSpeed.
 */
#include "battle/units/components/ComponentAction.h"

#include <algorithm>

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Navigation.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

void ComponentAction::lookAtInfo::Set(bool should, engine::Vec3 dest) {
    ShouldLookat = should;
    vLookatDest = {dest.x, 0, dest.z};
}

bool ComponentAction::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    // A navigation agent on the owner decides for 3D movement; without one the unit moves in 2D.
    // Reset writes through agent_, so it has to come after this choice.
    if (const auto navAgent = unit->Owner()->GetComponent<engine::NavAgent>()) {
        agent_ = std::make_unique<MovementAgent3D>(unit);
        agent_->SetNavAgent(navAgent);
    } else {
        agent_ = std::make_unique<MovementAgent2D>(unit);
    }
    Reset();
    return true;
}

void ComponentAction::OnSpirit(bool /*bEnter*/) {
    Reset();
}

void ComponentAction::Reset() {
    AvatarBase& unit = *GetAvatar();
    if (!unit.Owner()) return;
    agent_->speed = unit.GetAttrComponent()->SpeedReal();
    agent_->ResetSkeletalAnim(unit.Owner()->GetComponentsInChildren<kit::SkeletonAnimation>());
    agent_->ResetAvoidancePriority(&unit);
    agent_->SetRadius(unit.Data()->size());
    unit.AddForTrigger();
}

void ComponentAction::PlayAnimation(const std::string& name, bool clearAnimList) {
    // An ignored name returns before the queue is touched, so it cancels nothing even with
    // clearAnimList set.
    if (name == animName_Run || (name == animName_Idle && GetAvatar()->IsBuilding())) return;
    if (clearAnimList) CancelQueAnim();
    agent_->AnimPlay(name);
}

void ComponentAction::AddAnimationInQueToPlay(const std::string& name) {
    // Written straight to the agent, so playback runs at 1 even during a pause, until a factor
    // changes or the pause begins or ends.
    SetAnimTotalSpeed(1);
    if (name != animName_Run) animNameQue_.push_back(name);
}

bool ComponentAction::CheckAnimationQueEmpty() {
    if (animNameQue_.empty()) return true;
    const std::string next = std::move(animNameQue_.front());
    animNameQue_.pop_front();
    // Passes false because clearing here would drop the names still waiting. An ignored "idle" on
    // a building is used up all the same, and the result is still false.
    PlayAnimation(next, false);
    return false;
}

void ComponentAction::SetAnimGlobalSpeed(float speed) {
    globalSpeed_ = speed;
    ApplyAnimSpeed();
}

void ComponentAction::SetAnimSubSpeedForAnimEvent(float speed) {
    eventSpeed_ = speed;
    ApplyAnimSpeed();
}

void ComponentAction::SetAnimSubSpeedForSpeedChange(float speed) {
    changeSpeed_ = speed;
    ApplyAnimSpeed();
}

void ComponentAction::SetBuffCountForSpeedPause(int count) {
    const bool wasPaused = pauseCount_ > 0;
    pauseCount_ = std::max(count, 0);
    // Going from 1 to 2 buffs changes nothing, so a speed set through SetAnimTotalSpeed survives
    // it; going from 1 to 0 applies the factors again.
    if (wasPaused != (pauseCount_ > 0)) ApplyAnimSpeed();
}

void ComponentAction::ApplyAnimSpeed() {
    // Factors of 0.5, 2 and 1 give 1. A pause leaves them stored, so one changed meanwhile counts
    // once the pause ends.
    SetAnimTotalSpeed(pauseCount_ > 0 ? 0 : changeSpeed_ * eventSpeed_ * globalSpeed_);
}

float ComponentAction::AnimTotalSpeed() const {
    if (agent_) return agent_->AnimSpeed();
    DebugManager::LogError("can't get anim speed of null avatar");
    return 0;
}

void ComponentAction::SetAnimTotalSpeed(float speed) {
    if (agent_) return agent_->SetAnimSpeed(speed);
    DebugManager::LogError("can't set anim speed of null avatar ");
}

void ComponentAction::FaceTarget(AvatarBase* target) {
    if (!GetAvatar()->IsBuilding()) agent_->FaceTarget(target);
}

void ComponentAction::SetLookAtDest(bool bEnable, engine::Vec3 dest) {
    if (!lookInfo) lookInfo = lookAtInfo();
    // A direction near zero gives no heading to turn to, so it switches the request off just as
    // bEnable false does. The old direction stays stored.
    if (bEnable && !engine::Near({dest.x, 0, dest.z}, engine::kZero)) {
        lookInfo->Set(true, dest);
    } else {
        lookInfo->ShouldLookat = false;
    }
}

void ComponentAction::PauseTrigger() {
    AvatarBase& unit = *GetAvatar();
    ComponentAttribute& attrs = *unit.GetAttrComponent();
    // A unit whose speed was brought to 0 gets its attribute speed back here, and ResumeTrigger
    // does not undo that.
    if (attrs.Speed() <= 0) attrs.ResetSpeed();
    agent_->speed = attrs.SpeedReal();
    if (unit.sphereCollider) unit.sphereCollider->SetEnabled(false);
    agent_->avoidancePriority = avatarAgentPriority_Pause;
}

void ComponentAction::ResumeTrigger() {
    AvatarBase& unit = *GetAvatar();
    if (unit.sphereCollider) unit.sphereCollider->SetEnabled(true);
    agent_->ResetAvoidancePriority(&unit);
}

}  // namespace Tavrin
