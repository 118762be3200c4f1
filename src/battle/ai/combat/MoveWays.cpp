/*
 * Moves a fighting unit by one of three strategies: to a point before the target, round behind it,
 * or to the far edge of a distance band. CustomUpdate measures reach and decides whether the unit
 * walks or waits to cast. Move plans the points and drives the walker, and gives no walking orders
 * during such a wait.
 */
#include "battle/ai/combat/MoveWays.h"

#include "battle/ai/AIGeometry.h"
#include "battle/ai/combat/AICombat.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr int kMoveStream = 3;
// Each unit's first range check comes up to this much early or late, so that they do not all plan at once.
constexpr float kStaggerSeconds = 0.5f;
constexpr float kNearestFrontShare = 0.2f;
constexpr float kFarthestFrontShare = 0.5f;
// Puts the cautious point just short of the far edge: an edge at 8 gives 7.9, which no longer
// counts as too far.
constexpr float kInsideBandBy = 0.1f;
// The retries at fixed angles before the cautious strategy tries random ones.
constexpr int kGapCount = 12;
constexpr float kCautiousCrowdDistance = 4000;

PvPRandom& MoveRandom() {
    return PvPRandomList::GetInst(kMoveStream);
}

}  // namespace

// With a gap of 1 second, a timer that starts at -0.5 has its first check after 1.5 seconds, and
// one that starts at 0.5 after half a second.
AIMoveBase::AIMoveBase(AICombat& combat)
    : combatAI(combat),
      walker(combat),
      checkInRangeTimer(MoveRandom().Range(-kStaggerSeconds, kStaggerSeconds)) {}

AvatarBase& AIMoveBase::Target() const {
    return *combatAI.targetAvatar();
}

bool AIMoveBase::IsBusy() const {
    return combatAI.Skills().IsSkillUsing() || combatAI.Skills().IsHitted();
}

bool AIMoveBase::IsWaitingOrCasting() const {
    return waitToUseSkill || combatAI.Skills().IsSkillUsing();
}

// Callers advance the timer themselves and test for a wait or cast first, so a check that falls
// due meanwhile is kept until afterwards.
bool AIMoveBase::TakeRangeCheck() {
    if (checkInRangeTimer < combatAI.checkInRangeTimeGap) return false;
    checkInRangeTimer = 0;
    return true;
}

void AIMoveBase::MeasureReach() {
    combatAI.isEnemyInAvatarPosRange = IsWithin(combatAI.Unit(), Target(), combatAI.SkillRange);
}

// The wait is a latch. The first update in reach stops the unit, turns it and sets the flag; later
// ones return early even if the target walks off, until a cast or a hit clears it.
void AIMoveBase::CustomUpdate() {
    if (IsBusy()) {
        waitToUseSkill = false;
        return;
    }
    MeasureReach();
    combatAI.moving = !combatAI.isEnemyInAvatarPosRange && !waitToUseSkill;
    if (!combatAI.isEnemyInAvatarPosRange || waitToUseSkill) return;

    combatAI.Agent().StopMove();
    combatAI.LookAt(Target());
    waitToUseSkill = true;
}

void AIMoveBase::LeaveMoveWay() {
    combatAI.Agent().StopMove();
}

void AIMoveAround::Move() {
    checkInRangeTimer += ComponentAI::delta();
    if (IsWaitingOrCasting() || !TakeRangeCheck()) return;

    const AvatarBase& target = Target();
    const auto drawDistance = [this] {
        return combatAI.SkillRange * MoveRandom().Range(kNearestFrontShare, kFarthestFrontShare);
    };
    // The direction runs from unit to target, so subtracting it lands on the unit's own side. A
    // range of 10 puts the point 2 to 5 short of the target.
    if (NoticeMove(target, enemyRealPos_))
        targetPos_ = target.position() - drawDistance() * Direction(combatAI.Unit(), target);
    if (walker.IsStuck()) {
        const float distance = drawDistance();
        targetPos_ = target.position() - distance * RandomDirection(MoveRandom());
    }
    walker.StepRoundOthers(targetPos_, target, AIWalker::kCrowdDistance);
    if (!combatAI.isEnemyInAvatarPosRange) walker.WalkOnTo(targetPos_);
}

void AIMoveBackAround::Move() {
    checkInRangeTimer += ComponentAI::delta();
    if (IsWaitingOrCasting()) return;
    if (TakeRangeCheck() && NoticeMove(Target(), enemyRealPos_)) {
        // Drawn in its own statement, because C++ leaves the evaluation order of arguments open
        // and both draws come from one stream.
        const float share = RandomShareOfRange(MoveRandom());
        path_.Plan(combatAI.Unit(), Target(), combatAI.SkillRange, share, RandomSide(MoveRandom()));
    }
    path_.Follow(walker, Target(), combatAI.isEnemyInAvatarPosRange);
}

AIMoveCautious::AIMoveCautious(AICautiousCombat& combat)
    : AIMoveBase(combat),
      cautiousCombat_(combat),
      cautiousDis_(combat.TheAIData().GetFloatData(AIDataFiled::AICombat_CautiousDis)),
      moveDis_(combat.TheAIData().GetFloatData(AIDataFiled::AICombat_MoveDis)),
      skillGapTimeWhileMoving_(
          combat.TheAIData().GetFloatData(AIDataFiled::AICombat_skillGapTimeWhileMoving)),
      fleeAngle_(combat.TheAIData().GetFloatData(AIDataFiled::AICombat_fleeAngle)),
      setPosTimegap_(combat.TheAIData().GetFloatData(AIDataFiled::AICombat_setPosTimegap)) {}

void AIMoveCautious::SetCastingPause(bool pending) {
    waitToUseSkill = pending;
    cautiousCombat_.CheckSkillWhileMoving(pending);
}

void AIMoveCautious::CustomUpdate() {
    if (IsBusy()) return SetCastingPause(false);
    MeasureReach();

    const float distance = engine::Distance(combatAI.Unit().position(), Target().position());
    // With a band from 3 to 8 the unit walks at 2 or 9 and stands at 5. A pending casting pause
    // keeps it standing at any distance.
    const bool mustWalk = (distance < cautiousDis_ || distance > moveDis_) && !waitToUseSkill;
    if (!mustWalk) {
        setPosTimer_ = 0;
    } else if (!combatAI.moving) {
        checkSkillGapTime_ = 0;
        gapIndex_ = 0;
        // The walk chooses its first point at once.
        setPosTimer_ = setPosTimegap_;
    }
    combatAI.moving = mustWalk;
}

void AIMoveCautious::Move() {
    const float delta = ComponentAI::delta();
    setPosTimer_ += delta;
    if (setPosTimer_ >= setPosTimegap_) {
        setPosTimer_ = 0;
        SetMoveTargetPos();
    }

    checkInRangeTimer += delta;
    checkSkillGapTime_ += delta;
    // Breaks a long walk for a cast. The next CustomUpdate then clears `moving`, and the pause
    // lasts until the unit casts, is hit or WaitMoveToUseSkillFailed is called.
    if (checkSkillGapTime_ >= skillGapTimeWhileMoving_) {
        checkSkillGapTime_ = 0;
        return SetCastingPause(true);
    }
    if (IsWaitingOrCasting() || !TakeRangeCheck()) return;

    if (walker.IsStuck()) {
        RetryAnotherWay();
    } else {
        gapIndex_ = 0;
    }
    walker.StepRoundOthers(targetPos_, Target(), kCautiousCrowdDistance);
    // If the unit still has to walk after this, CustomUpdate sees a new walk and has the next
    // point chosen at once.
    if (walker.HasReached(targetPos_)) combatAI.moving = false;
    walker.WalkOnTo(targetPos_);
}

void AIMoveCautious::SetMoveTargetPos() {
    const engine::Vec3 away = (moveDis_ - kInsideBandBy) * Direction(Target(), combatAI.Unit());
    // A flee angle of 90 turns the point by -45 to 45 from the line that leads from the target to
    // the unit.
    targetPos_ = Target().position() + Turned(away, engine::Random::Range(-fleeAngle_, fleeAngle_) / 2);
}

void AIMoveCautious::RetryAnotherWay() {
    engine::Vec3 direction;
    // Indexes 0 to 11 give 1, 1, 3, 3 and so on up to 11, 11 twelfths of a turn. A range check
    // that finds the walker free starts the series over.
    if (gapIndex_ < kGapCount) {
        // Each odd multiple of the gap is tried twice.
        const int gaps = gapIndex_++ | 1;
        direction = Turned(Direction(combatAI.Unit(), Target()), gaps * (kFullTurn / kGapCount));
    } else {
        direction = RandomDirection(MoveRandom());
    }
    targetPos_ = Target().position() - moveDis_ * direction;
}

}  // namespace Tavrin
