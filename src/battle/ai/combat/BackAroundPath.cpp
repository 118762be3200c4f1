/*
 * Plans points round a target and leads a walker through them one by one. Plan must run before
 * Follow has anything to do; the last point later turns into a moving one that chases the target.
 */
#include "battle/ai/combat/BackAroundPath.h"

#include "battle/ai/AIGeometry.h"
#include "battle/ai/AIWalker.h"
#include "battle/units/AvatarBase.h"

namespace Tavrin {
namespace {

constexpr int kMoveStepCount = 5;
// The arc, in degrees off the line from the target to the unit.
constexpr float kArcStart = 60;
constexpr float kArcSpan = 120;
constexpr float kArcClearance = 2;

}  // namespace

void BackAroundPath::Plan(const AvatarBase& unit, const AvatarBase& target, float skillRange, float share,
                          float side) {
    const engine::Vec3 centre = target.position();
    const engine::Vec3 toUnit = Direction(target, unit);
    moveStepIdx_ = 0;
    moveStepPosList_.clear();
    for (int step = 1; step < kMoveStepCount; ++step) {
        // Steps 1 to 4 give 84, 108, 132 and 156 degrees; side mirrors them.
        const float degrees = (kArcSpan / kMoveStepCount * step + kArcStart) * side;
        moveStepPosList_.push_back(centre + Turned(toUnit, degrees) * (skillRange + kArcClearance));
    }
    // The fifth point lies opposite the unit: range 4 and share 0.5 put it 2 units behind the
    // target.
    moveStepPosList_.push_back(centre - toUnit * (skillRange * share));
}

void BackAroundPath::Follow(AIWalker& walker, const AvatarBase& target, bool inReach) {
    if (moveStepPosList_.empty()) return;
    const size_t last = moveStepPosList_.size() - 1;
    // Being stuck counts as arrival, so a blocked point cannot hold up the path.
    if (walker.HasReached(moveStepPosList_[moveStepIdx_]) || walker.IsStuck()) {
        if (moveStepIdx_ < last) {
            ++moveStepIdx_;
        } else {
            moveStepPosList_[last] = target.position();
        }
    }

    // A reference, so that a change made by StepRoundOthers stays in the path.
    engine::Vec3& point = moveStepPosList_[moveStepIdx_];
    if (moveStepIdx_ == last) walker.StepRoundOthers(point, target, AIWalker::kCrowdDistance);
    if (!inReach) walker.WalkOnTo(point);
}

}  // namespace Tavrin
