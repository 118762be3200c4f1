/*
 * Walks a unit to a point or up to another unit, as the blackboard asks. The end tests do more
 * than answer: they record arrival or refresh the destination, and NeedStart runs them even before
 * an action has started. Ending an action stops the agent and clears its goal from the blackboard,
 * so a new walk needs a new goal.
 */
#include "battle/ai/actions/WalkingActions.h"

#include <cmath>

#include "battle/ai/AIGeometry.h"
#include "battle/ai/AIUserData.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

constexpr float kPointNearDist = 200;
constexpr float kChaseIntervalSeconds = 0.2f;
// Two units whose x differs by no more than this stand on neither side of each other.
constexpr float kSameX = 0.00001f;

}  // namespace

bool AIActionMove2Point::IsAt(engine::Vec3 point) const {
    return Utility::Distance(Unit().position(), point) < kPointNearDist;
}

bool AIActionMove2Point::CheckEnd() {
    if (AIActionBase::CheckEnd()) return true;
    // Away from the point, the action ends only if the goal has been withdrawn.
    if (!IsAt(UserData().Move2Point)) return !UserData().HasMove2Point;
    // Set on arrival only, so Done stays false after a withdrawn goal or the loss of the unit.
    done_ = true;
    return true;
}

void AIActionMove2Point::PostStart() {
    done_ = false;
    DoAction();
}

void AIActionMove2Point::PostEnd() {
    Agent().StopMove();
    UserData().ClearMove2PointData();
}

void AIActionMove2Point::DoAction() {
    Agent().MoveTo(UserData().Move2Point, kPointNearDist);
}

bool AIActionMove2Avatar::CheckEnd() {
    if (AIActionBase::CheckEnd()) {
        Agent().StopMove();
    } else if (HasWayToGo()) {
        return false;
    }
    // Forgetting the target makes the next test work out a fresh destination, even for the same
    // unit.
    lastTarget_ = {};
    return true;
}

bool AIActionMove2Avatar::HasWayToGo() {
    if (UserData().InBlock()) return false;
    AvatarBase* target = UserData().Move2Avatar();
    // NeedStart comes here before PostStart, so dest_ must be set for a new target now. For the
    // same target, DoAction renews it every 0.2 seconds.
    if (target != lastTarget_.Get()) {
        lastTarget_ = target;
        dest_ = Destination();
    }
    // This is the distance at which MoveTo ends the walk, so a finished walk also counts as
    // arrived.
    return AvatarBase::IsValid(target) && Utility::Distance(Unit().position(), dest_) >= kWalkNearDist;
}

void AIActionMove2Avatar::PostStart() {
    executeDeltTime = kChaseIntervalSeconds;
    DoAction();
}

void AIActionMove2Avatar::PostEnd() {
    lastTarget_ = {};
    Agent().StopMove();
    UserData().ClearMove2AvatarData();
}

void AIActionMove2Avatar::DoAction() {
    AvatarBase* target = UserData().Move2Avatar();
    if (!AvatarBase::IsValid(target)) return;
    Unit().GetActionComponent()->FaceTarget(target);
    dest_ = Destination();
    Agent().MoveTo(dest_, kWalkNearDist);
}

void AIActionMove2Avatar::OnPause() {
    Agent().StopMove();
}

void AIActionMove2Avatar::OnUnPause() {
    // Resumes towards the stored destination; the next DoAction takes account of any move the
    // target made meanwhile.
    if (AvatarBase::IsValid(UserData().Move2Avatar())) Agent().MoveTo(dest_, kWalkNearDist);
}

engine::Vec3 AIActionMove2Avatar::Destination() const {
    const AvatarBase* target = UserData().Move2Avatar();
    if (!target) return engine::kZero;

    // A unit already within the near distance keeps its own position as the destination.
    engine::Vec3 point = Unit().position();
    const float nearDistance = UserData().NearDistance;
    if (!IsWithin(Unit(), *target, nearDistance)) {
        const float targetX = target->position().x;
        const float ahead = targetX - point.x;
        // The side is +1 when the target has the larger x, -1 when it has the smaller, and 0 when
        // they are level, which leads to the target's own x.
        const float side = std::abs(ahead) <= kSameX ? 0 : std::copysign(1.0f, ahead);
        // If kBattleDistancePerUnit were 10, a near distance of 100 would be 10 in x: a unit at 0
        // would head for 40 to meet a target at 50. Only x changes; the unit keeps its own z until
        // FixPosition.
        point.x = targetX - side * (nearDistance / kBattleDistancePerUnit);
    }
    return GameManager::LevelSys().FixPosition(&Unit(), point, true);
}

}  // namespace Tavrin
