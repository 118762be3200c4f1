/*
 * Plays a unit's entrance clip and leaves when it is over. Entering starts the clip, changes the
 * avoidance priority and switches the sphere collider off; the updates watch the clip by name, and
 * Leave restores what entering changed.
 */
#include "battle/ai/simple/AIInit.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "engine/physics/Collider.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

constexpr int kEnteringAvoidancePriority = 98;

struct Playing {
    std::string name;
    float normalizedTime = 0;
};

// The animator comes first, then the first skeleton that exists. With neither, the name is empty
// and cannot match the entrance clip.
Playing NowPlaying(const MovementAgent& agent) {
    if (const auto& animator = agent.Anim()) return {animator->CurrentClip(), animator->NormalizedTime()};
    for (const auto& skeleton : agent.SkeletalAnims()) {
        if (skeleton) return {skeleton->CurrentAnimation(), skeleton->NormalizedTime()};
    }
    return {};
}

}  // namespace

void AIInit::PostEnter() {
    playedEnterAnim_ = false;
    enterAnimName_ = TheAIData().GetStringData(AIDataFiled::AIInit_EnterAnim);
    keepAnim_ = TheAIData().GetFloatData(AIDataFiled::AIInit_KeepAnim) == 1;
    if (enterAnimName_.empty()) {
        Leave(false);
        return;
    }

    Unit().GetActionComponent()->PlayAnimation(enterAnimName_, true);
    // The old priority has to be saved before Leave can restore it, so this comes after the early
    // exit for a unit without a clip.
    initPriority_ = std::exchange(Agent().avoidancePriority, kEnteringAvoidancePriority);
    if (const auto& collider = Unit().sphereCollider) {
        enableCollider_ = collider->Enabled();
        collider->SetEnabled(false);
    }
}

void AIInit::UpdateRunState() {
    const Playing playing = NowPlaying(Agent());
    // The clip may not be current yet in the first updates. Until it has been seen once, another
    // name does not count as its end.
    if (!playedEnterAnim_) {
        playedEnterAnim_ = playing.name == enterAnimName_;
    } else if (playing.name != enterAnimName_ || playing.normalizedTime >= 1) {
        // A clip that is over gives way to idling by itself.
        OnAnimEndRunning();
    }
}

void AIInit::OnAnimEndRunning() {
    if (playedEnterAnim_ && !keepAnim_) ChangetoWaitLeaveState(false);
}

bool AIInit::Leave(bool bPassive) {
    // With no clip, entering saved nothing, so there is nothing to put back.
    if (!enterAnimName_.empty() && Unit().IsAlive()) {
        Agent().AnimSetBool("LeaveStart", true);
        Agent().avoidancePriority = initPriority_;
        if (Unit().sphereCollider) Unit().sphereCollider->SetEnabled(enableCollider_);
    }
    return AIBase::Leave(bPassive);
}

}  // namespace Tavrin
