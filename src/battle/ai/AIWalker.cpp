/*
 * Sends a unit to chosen points through its MovementAgent and keeps the outcome of the last
 * request in moveFailed_. That flag stays until the next WalkTo or ForgetFailure, and IsStuck
 * combines it with the agent's own report of an unreachable target.
 */
#include "battle/ai/AIWalker.h"

#include <algorithm>

#include "battle/ai/AIBase.h"
#include "battle/ai/AIGeometry.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"

namespace Tavrin {
namespace {

// The places tried round a target lie this share of the unit's radius apart.
constexpr float kStepShareOfRadius = 0.6f;

}  // namespace

void AIWalker::WalkTo(engine::Vec3 point) {
    moveFailed_ = !ai_.Agent().MoveTo(point, kWalkNearDist);
}

bool AIWalker::WalkOnTo(engine::Vec3 point) {
    // False covers a stunned unit, an arrival and a refused walk alike; the first two leave
    // moveFailed_ as it was.
    if (ai_.Skills().IsHitted() || HasReached(point)) return false;
    WalkTo(point);
    return !moveFailed_;
}

bool AIWalker::HasReached(engine::Vec3 point) const {
    return ai_.Agent().HasMovedToTargetPos(point, ai_.Unit().position());
}

bool AIWalker::IsStuck() const {
    return moveFailed_ || ai_.Agent().IsTargetPosOutOfNavMesh();
}

void AIWalker::StepRoundOthers(engine::Vec3& point, const AvatarBase& target, float crowdDistance) const {
    const AvatarBase& unit = ai_.Unit();
    std::vector<AvatarBase*> crowd;
    for (const AvatarPtr& other : AvatarManager::GetInstance().GetAvatarList()) {
        // The walker and the target are left out, as neither counts as an obstacle here.
        if (other.get() != &unit && other.get() != &target && IsWithin(*other, target, crowdDistance))
            crowd.push_back(other.get());
    }
    const auto blocks = [&](const AvatarBase* other) { return StandsInTheWay(*other, point, unit); };
    if (std::ranges::none_of(crowd, blocks)) return;

    // The walk under way still leads to the occupied point, so it ends before the point changes.
    ai_.Agent().StopMove();
    // An agent of radius 50 tries places 30 apart.
    const float step = ai_.Agent().Radius() * kStepShareOfRadius;
    point = AIBase::GetRotateNearPos(crowd, step, target.position(), point, unit);
}

}  // namespace Tavrin
