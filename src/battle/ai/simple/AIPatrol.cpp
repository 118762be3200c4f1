/*
 * Patrols around the spot where the behaviour was entered, by random points in an area or by
 * waypoints along its edge. Entering reads the settings, builds the path and starts a run; the
 * updates then pick the next target on arrival and switch between running and staying as
 * timeCounter_ runs out. Lengths of time and a free choice of direction come from one random
 * stream.
 */
#include "battle/ai/simple/AIPatrol.h"

#include "base/Numbers.h"
#include "battle/ai/AIGeometry.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "core/util/Utility.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {
namespace {

using engine::Vec3;

constexpr int kPatrolStream = 13;
// The length of arc between two waypoints of a circle.
constexpr float kWaypointSpacing = 2;

PvPRandom& PatrolRandom() {
    return PvPRandomList::GetInst(kPatrolStream);
}

}  // namespace

void AIPatrol::PostInit() {
    timeCounter_ = 0;
    patrolState_ = AIPatrolState::None;
    settings_ = {};
}

bool AIPatrol::SetAIData() {
    AIBase::SetAIData();
    const auto read = [this](const char* key) { return TheAIData().GetFloatData(key); };
    settings_ = {.dirSign = base::TruncateToInt(read(AIDataFiled::AIPartol_dirSign)),
                 .patrolType = PathType{base::TruncateToInt(read(AIDataFiled::AIPartol_PathType))},
                 .radius = read(AIDataFiled::AIPartol_CircleRadius),
                 .length = read(AIDataFiled::AIPartol_RecLength),
                 .width = read(AIDataFiled::AIPartol_RecWidth),
                 .stayMinSeconds = read(AIDataFiled::AIPartol_StayMinSeconds),
                 .stayMaxSeconds = read(AIDataFiled::AIPartol_StayMaxSeconds),
                 .patrolMinSeconds = read(AIDataFiled::AIPartol_PatrolMinSeconds),
                 .patrolMaxSeconds = read(AIDataFiled::AIPartol_PatrolMaxSeconds)};
    // The path is laid along the owner's axes, so without an owner there is nothing to build, and
    // PostEnter leaves.
    if (!Unit().Owner()) return false;

    initPos_ = Unit().position();
    // The index must go back before a new path is used, as that path may have fewer waypoints than
    // the last.
    stepIdx_ = 0;
    walker_.ForgetFailure();
    BuildPath();
    runForwardSign_ = settings_.dirSign != 0 ? settings_.dirSign : RandomSide(PatrolRandom());
    return true;
}

void AIPatrol::BuildPath() {
    patrolPath_.clear();
    const Vec3 forward = Unit().Owner()->Forward();
    if (settings_.patrolType == PathType::RoundRectangle) {
        // Half sizes, because the centre is the starting spot: a length of 8 and a width of 4 put
        // the corners 4 ahead or behind and 2 to either side.
        const Vec3 ahead = forward * (settings_.length / 2);
        const Vec3 right = Unit().Owner()->Right() * (settings_.width / 2);
        for (const Vec3 corner : {ahead - right, -ahead - right, -ahead + right, ahead + right})
            patrolPath_.push_back(Utility::GetClosePos(initPos_ + corner));
    } else if (settings_.patrolType == PathType::RoundCircle) {
        const float step = ArcDegrees(kWaypointSpacing, settings_.radius);
        // The last gap is usually shorter than the others. A radius of 10 gives steps of about
        // 11.46 degrees and 32 waypoints, the last near 355 degrees.
        for (int index = 0; index < kFullTurn / step; ++index)
            patrolPath_.push_back(initPos_ + Turned(forward, -index * step) * settings_.radius);
    }
}

// Reading the data again draws the direction again; peers count on that draw.
void AIPatrol::PostEnter() {
    if (!SetAIData()) {
        Leave(false);
        return;
    }
    ChangeToRun();
    ShowView(true);
}

void AIPatrol::UpdateRunState() {
    if (patrolState_ == AIPatrolState::None) return;
    const bool running = patrolState_ == AIPatrolState::Run;
    // Being stuck counts as arriving, so a blocked target is dropped for the next one.
    if (running && (walker_.IsStuck() || walker_.HasReached(targetPos_))) {
        if (const std::optional<Vec3> target = NextTarget()) MoveTo(*target);
    }

    timeCounter_ -= ComponentAI::delta();
    // This comes after the choice of a target, so that a stay beginning in the same update stops
    // the walk just ordered.
    if (timeCounter_ <= 0) running ? ChangeToStay() : ChangeToRun();
}

void AIPatrol::ChangeToRun() {
    timeCounter_ = PatrolRandom().Range(settings_.patrolMinSeconds, settings_.patrolMaxSeconds);
    // With no time to run, the state stays as it was. After a first entry that is None, and the
    // updates do nothing.
    if (timeCounter_ <= 0) return;
    patrolState_ = AIPatrolState::Run;
    // The unit's own position serves as a target already reached, which lets the next update pick
    // the real one.
    MoveTo(Unit().position());
}

void AIPatrol::ChangeToStay() {
    timeCounter_ = PatrolRandom().Range(settings_.stayMinSeconds, settings_.stayMaxSeconds);
    // A stay of no length is skipped and a new run begins at once.
    if (timeCounter_ <= 0) return ChangeToRun();
    patrolState_ = AIPatrolState::Stay;
    Agent().StopMove();
}

void AIPatrol::MoveTo(Vec3 target) {
    targetPos_ = target;
    walker_.WalkTo(target);
}

std::optional<Vec3> AIPatrol::NextTarget() {
    const Vec3 here = Unit().position();
    switch (settings_.patrolType) {
        case PathType::InCircle: return Utility::GetRandomPosInCircle(initPos_, here, settings_.radius);
        // This area is aligned with the fixed kForward, whereas the corners of RoundRectangle
        // follow the owner's facing.
        case PathType::InRectangle:
            return Utility::GetRandomPosInRectangle(initPos_, engine::kForward, settings_.length,
                                                    settings_.width, here);
        default: return NextWaypoint();
    }
}

std::optional<Vec3> AIPatrol::NextWaypoint() {
    const size_t count = patrolPath_.size();
    if (count == 0) return std::nullopt;
    const Vec3 waypoint = patrolPath_[stepIdx_];
    // Adding count - 1 steps back without taking an unsigned index below 0: with 4 waypoints, 0
    // becomes 3. The waypoint is read before the step, so both directions begin at the first.
    stepIdx_ = (stepIdx_ + (runForwardSign_ > 0 ? 1 : count - 1)) % count;
    return waypoint;
}

}  // namespace Tavrin
