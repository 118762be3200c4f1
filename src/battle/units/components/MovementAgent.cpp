/*
 * Steps a unit along the x axis toward moveDest once a frame and passes its animations to an
 * Animator and any number of skeletons. The two halves meet in lastAnimName_: MoveTo plays "run",
 * and DoMove advances only while that is the last name played. Arrival ends the move through
 * StopMove. The 2D agent adds a left or right facing, which it shows by mirroring the model.
 */
#include "battle/units/components/MovementAgent.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/util/Utility.h"
#include "engine/physics/Navigation.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

constexpr std::string_view kIdle = ComponentAction::animName_Idle;
constexpr std::string_view kRun = ComponentAction::animName_Run;
constexpr std::string_view kWeak = ComponentAction::animName_Broken;
// How long after the start of a one-shot animation the unit falls back to idling.
constexpr float kIdleDelay = 1;
constexpr int kYawDecimals = 2;
// Closer than this along the lane, a unit takes no step.
constexpr float kAtDestination = 0.00001f;

void PlayOn(kit::SkeletonAnimation& skeleton, const std::string& name) {
    if (name == kIdle || name == kRun || name == kWeak) {
        // A loop that is already playing is left alone, as setting it again every call would
        // restart it. One-shots do restart, and idling is queued only if the skeleton accepted
        // them.
        if (skeleton.CurrentAnimation() != name) skeleton.SetAnimation(name, true);
    } else if (skeleton.SetAnimation(name, false)) {
        skeleton.AddAnimation(kIdle, true, kIdleDelay);
    }
}

}  // namespace

bool MovementAgent::MoveTo(engine::Vec3 dest, float nearDist) {
    // A refusal leaves the previous destination and any move in progress as they were.
    if (!enabled_) return false;
    FacePoint(dest);
    moveNearDist = nearDist;
    moveDest = dest;
    isMoving_ = true;
    AnimPlay(ComponentAction::animName_Run);
    return true;
}

// A stopped unit stands even while its run animation plays on: a pause of its animations stops it so.
void MovementAgent::DoMove() {
    // Another animation, such as an attack, suspends the move without ending it: isMoving_ stays
    // set, and steps resume when "run" is played again.
    if (!isMoving_ || lastAnimName_ != kRun || Unit().IsDead()) return;
    if (!AvatarBase::IsValid(&Unit())) return StopMove();

    engine::Vec3 position = Unit().position();
    const float dx = moveDest.x - position.x;
    if (std::abs(dx) > kAtDestination) {
        // At speed 0.5 and a frame of 0.02 seconds the step is 0.01, with the sign of dx. Only x
        // changes; height and depth stay.
        const float step = std::copysign(speed * GameBehaviour::delt(), dx);
        // With dx at 0.004, that step lands 0.006 beyond the destination, which the check below
        // corrects if this lies outside the window.
        position.x += step;
        // A step wider than the near window could carry a fast unit past the destination and out of the
        // window again, and it would swing to and fro across it for ever: such a step ends on the
        // destination.
        if (std::abs(step) > std::abs(dx) && !HasMovedToTargetPos(moveDest, position))
            position.x = moveDest.x;
        Unit().Owner()->SetPosition(position);
    }
    if (HasMovedToTargetPos(moveDest, position)) StopMove();
}

void MovementAgent::StopMove() {
    if (!isMoving_) return;
    // Cleared first, so the move is over whichever way the method returns.
    isMoving_ = false;
    AIUserData& blackboard = Unit().GetAIComponent()->UserData();
    // Only a unit that has a block to take and has reached it is marked as in block and set
    // exactly on the destination. A move cut short leaves it where it stands.
    if (!blackboard.BlockAvatar() || !HasMovedToTargetPos(moveDest, Unit().position())) return;
    blackboard.SetInBlock(true);
    if (Unit().Owner()) Unit().Owner()->SetPosition(moveDest);
}

bool MovementAgent::HasMovedToTargetPos(engine::Vec3 target, engine::Vec3 current) const {
    // Uses the window of the latest move, whatever points are passed. The comparison is strict, so
    // a distance equal to moveNearDist is not yet an arrival, and a window of 0 accepts nothing.
    return Utility::Distance(target, current) < moveNearDist;
}

float MovementAgent::Radius() const {
    // The stored radius is unscaled: 100 at scale 1.5 reads as 150. Passing that back to SetRadius
    // would apply the scale twice and read as 225.
    return radius_ * Unit().InstData().scale;
}

void MovementAgent::SetBaseOffset(float height) {
    // Moves the node by the difference only, so going from 2 to 5 lifts it by 3 and setting 5
    // again moves nothing.
    const float rise = height - std::exchange(baseOffset_, height);
    if (const auto& node = Unit().Owner()) node->SetPosition(node->Position() + engine::kUp * rise);
}

void MovementAgent::SetEnabled(bool enabled) {
    // Blocks new moves only; DoMove does not look at this flag, so a move in progress runs on.
    enabled_ = enabled;
    if (navAgent_) navAgent_->SetEnabled(enabled);
}

// With null the priority is only read, not changed.
int MovementAgent::ResetAvoidancePriority(const AvatarBase* unit) {
    if (unit) {
        avoidancePriority = unit->IsHero() ? ComponentAction::avatarAgentPriority_Hero
                                           : ComponentAction::avatarAgentPriority_Monster;
    }
    return avoidancePriority;
}

void MovementAgent::AnimPlay(const std::string& name) {
    // Only a repeated "idle" is dropped. Other names go through each time, so the same attack can
    // play twice in a row.
    if (name == kIdle && lastAnimName_ == kIdle) return;
    lastAnimName_ = name;
    if (anim_) anim_->Play(name);
    for (const auto& skeleton : skeletalAnims_) {
        if (skeleton) PlayOn(*skeleton, name);
    }
}

kit::SkeletonAnimation* MovementAgent::FirstSkeleton() const {
    return skeletalAnims_.empty() ? nullptr : skeletalAnims_.front().Get();
}

// Reads one source, the animator if there is one and else the first skeleton, while the setter
// writes to all of them. With neither, the speed is 1.
float MovementAgent::AnimSpeed() const {
    if (anim_) return anim_->speed;
    return FirstSkeleton() ? FirstSkeleton()->timeScale : 1;
}

void MovementAgent::SetAnimSpeed(float animSpeed) {
    if (anim_) anim_->speed = animSpeed;
    for (const auto& skeleton : skeletalAnims_) {
        if (skeleton) skeleton->timeScale = animSpeed;
    }
}

bool MovementAgent::AnimEnable() const {
    if (anim_) return anim_->Enabled();
    return FirstSkeleton() && FirstSkeleton()->Enabled();
}

void MovementAgent::SetAnimEnable(bool enabled) {
    if (anim_) anim_->SetEnabled(enabled);
    for (const auto& skeleton : skeletalAnims_) {
        if (skeleton) skeleton->SetEnabled(enabled);
    }
}

void MovementAgent::ResetSkeletalAnim(Skeletons skeletons) {
    skeletalAnims_ = std::move(skeletons);
    // Tactic cards are heroes without a skeleton, so this is only a warning.
    if (skeletalAnims_.empty() && Unit().IsHero()) DebugManager::LogWarning("no animator found for hero.");
    // New skeletons know nothing of the unit's facing, so it is applied to them here.
    SetFlip();
}

void MovementAgent::FaceTarget(AvatarBase* target) {
    const auto& node = Unit().Owner();
    if (!target || !node) return;
    node->SetForward(engine::Normalized(target->position() - Unit().position()));
    // Keeps only the turn about the vertical axis, so a higher or lower target does not tilt the
    // unit. A yaw of 90.125 becomes 90.12, as halves round to the even digit.
    node->SetEulerAngles({0, base::RoundHalfToEven(node->EulerAngles().y, kYawDecimals), 0});
}

// Every faction but "evil" starts facing right. The model shows it once SetFlip runs.
MovementAgent2D::MovementAgent2D(AvatarBase* owner)
    : MovementAgent(owner), faceRight_(owner->InstData().faction != "evil") {}

void MovementAgent2D::FaceTarget(AvatarBase* target) {
    if (target && target != &Unit()) FaceX(target->position().x);
}

void MovementAgent2D::FacePoint(engine::Vec3 point) {
    // A point at the unit's own position gives no direction, so the facing stays; IsFacePoint
    // counts such a point as faced.
    if (!engine::Near(point, Unit().position())) FaceX(point.x);
}

bool MovementAgent2D::IsFacePoint(engine::Vec3 point) const {
    const engine::Vec3 position = Unit().position();
    return engine::Near(point, position) || (faceRight_ ? point.x > position.x : point.x < position.x);
}

void MovementAgent2D::FaceX(float x) {
    // An equal x counts as left.
    faceRight_ = x > Unit().position().x;
    SetFlip();
}

void MovementAgent2D::SetFlip() {
    if (!AvatarBase::IsValid(&Unit())) return;
    if (Unit().IsHomeBuilding()) {
        // A home building is mirrored through its node, which sets the whole local scale; other
        // units flip their skeletons and keep theirs.
        Unit().Owner()->SetLocalScale({faceRight_ ? 1 : -1, 1, 1});
        return;
    }
    for (const auto& skeleton : SkeletalAnims()) {
        if (skeleton) skeleton->SetFlipX(!faceRight_);
    }
}

}  // namespace Tavrin
