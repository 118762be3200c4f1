/*
 * Moves a unit about its target in combat. The moving state draws one of three patterns by chance
 * and records it in subRunState, which the next draw reads. A running pattern plans points around
 * the target at intervals and hands them to its walker. Tactics calls back into the moving state
 * for a new draw once its time is up or the target is too near, while a lost target makes the
 * moving state search and draw by itself.
 */
#include "battle/ai/pve/MoveStates.h"

#include <utility>

#include "battle/ai/AIGeometry.h"
#include "battle/ai/ComponentAI.h"
#include "battle/ai/pve/CombatStates.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr int kPointStream = 2;
constexpr int kPathStream = 3;
constexpr float kPathPlanSeconds = 0.2f;
constexpr float kPointPlanSeconds = 0.3f;

constexpr int kRingPoints = 10;
// How far off the line from the target to the unit the ring begins.
constexpr float kRingStartDegrees = 30;
// Nearer than this in the world, the normal pattern walks straight at its target.
constexpr float kStraightApproachDistance = 3.7f;

constexpr float kCheckNearestEnemyTimeMin = 0.5f;
constexpr float kCheckNearestEnemyTimeMax = 1.3f;
// While it has a target, the moving state looks only this far for a better one.
constexpr float kRetargetDistance = 5;

}  // namespace

// Without the stop, the agent would go on towards the last point of a pattern that no longer runs.
void AIPVEMovePattern::ExitState() {
    pveAICombat.Agent().StopMove();
}

// Needs a target, which is used here unchecked; ChoosePattern offers a pattern only while a living
// one exists. The side is drawn once per entry, so replanning does not make the unit turn back.
void AIPVEPathPattern::EnterState() {
    AIPVEMovePattern::EnterState();
    checkTimer_ = 0;
    firstCalcAfterEnter_ = true;
    pathSign = RandomSide(PvPRandomList::GetInst(kPathStream));
    // Anywhere that the target is not, so that the first check plans.
    enemyRealPos = Target()->position() + engine::kUp;
}

bool AIPVEPathPattern::TimeToPlan() {
    checkTimer_ += ComponentAI::delta();
    // The exchange clears the flag on the first call, whatever the timer says. Time beyond the
    // limit is dropped: with updates of 0.03 s, the seventh after a plan brings 0.21 s and plans
    // again.
    if (!std::exchange(firstCalcAfterEnter_, false) && checkTimer_ < kPathPlanSeconds) return false;
    checkTimer_ = 0;
    return true;
}

// Tactics

void AIPVEStateTacticsCombatMove::EnterState() {
    AIPVEPathPattern::EnterState();
    moveTimer_ = 0;
    moveTime_ = engine::Random::Range(Setting(AIDataFiled::AIPVPCombat_tacticsMoveTimeMinSeconds),
                                      Setting(AIDataFiled::AIPVPCombat_tacticsMoveTimeMaxSeconds));
    moveStepPosList_.clear();
}

void AIPVEStateTacticsCombatMove::CustomUpdate() {
    const AvatarBase* target = Target();
    if (!target) return;
    moveTimer_ += ComponentAI::delta();
    const float distance = engine::Distance(Unit().position(), target->position());
    // Both conditions must hold to go on circling. Asking for another pattern is the last act of
    // the update, since it replaces this one.
    if (moveTimer_ < moveTime_ && distance >= Setting(AIDataFiled::AIPVPCombat_tacticsMoveLimtDis)) {
        Move(*target);
    } else {
        parentMoveState.GetASubStateToEnter();
    }
}

void AIPVEStateTacticsCombatMove::Move(const AvatarBase& target) {
    // The target's move is looked at only when a plan is due, so between plans the unit keeps to
    // the old ring.
    if (TimeToPlan() && NoticeMove(target, enemyRealPos)) PlanRing(target);
    if (moveStepPosList_.empty()) return;
    // A point that cannot be reached is given up like one that has been reached. The remainder
    // closes the ring: after index 9 comes 0.
    if (walker.HasReached(moveStepPosList_[moveStepIdx_]) || walker.IsStuck())
        moveStepIdx_ = (moveStepIdx_ + 1) % moveStepPosList_.size();
    // A unit that is being hit gets no order to walk, though its ring is still kept up to date.
    if (!pveAICombat.Skills().IsHitted()) walker.WalkTo(moveStepPosList_[moveStepIdx_]);
}

// Lays the points 36 degrees apart, measured from the unit's own bearing as the target sees it:
// 30, 66, 102 and so on to 354. A pathSign of -1 mirrors them to the other side. The index returns
// to 0 because the old one belongs to a ring laid from another bearing.
void AIPVEStateTacticsCombatMove::PlanRing(const AvatarBase& target) {
    const engine::Vec3 toUnit = Direction(target, Unit());
    const float radius = Setting(AIDataFiled::AIPVPCombat_tacticsMoveKeepDis);
    moveStepIdx_ = 0;
    moveStepPosList_.clear();
    for (int step = 0; step < kRingPoints; ++step) {
        const float degrees = (kFullTurn / kRingPoints * step + kRingStartDegrees) * pathSign;
        moveStepPosList_.push_back(target.position() + Turned(toUnit, degrees) * radius);
    }
}

// Back-around

void AIPVEStateBackAroundCombatMove::EnterState() {
    AIPVEPathPattern::EnterState();
    // With no skill selected the first update plans nothing, and a path kept from an earlier entry
    // would be followed instead.
    path_.Clear();
}

void AIPVEStateBackAroundCombatMove::CustomUpdate() {
    const AvatarBase* target = Target();
    if (!target) return;
    const auto& skill = pveAICombat.selectedCDData;
    // The order matters. TimeToPlan must run in each update to count the time, and NoticeMove
    // comes last so that a move of the target is not used up while there is no skill to plan with.
    if (TimeToPlan() && skill && NoticeMove(*target, enemyRealPos)) {
        const float share = RandomShareOfRange(PvPRandomList::GetInst(kPathStream));
        path_.Plan(Unit(), *target, skill->SkillRange, share, pathSign);
    }
    path_.Follow(walker, *target, parentMoveState.IsEnemyInSkillRange());
}

// Normal

void AIPVEStateNormalCombatMove::EnterState() {
    AIPVEMovePattern::EnterState();
    // Zero means that a plan is due, so the first update with a target and a skill plans at once.
    moveTimer_ = 0;
}

void AIPVEStateNormalCombatMove::CustomUpdate() {
    const AvatarBase* target = Target();
    if (!target) return;
    if (const auto& skill = pveAICombat.selectedCDData; skill && moveTimer_ <= 0) {
        Plan(*target, skill->SkillRange);
        if (!pveAICombat.Skills().IsHitted()) walker.WalkTo(targetPos_);
    }
    moveTimer_ += ComponentAI::delta();
    // Going back to 0 makes the next update plan. With updates of 0.125 s the timer reads 0.125,
    // 0.25 and then 0.375, so every third update plans.
    if (moveTimer_ > kPointPlanSeconds) moveTimer_ = 0;
}

void AIPVEStateNormalCombatMove::Plan(const AvatarBase& target, float skillRange) {
    const bool stuck = walker.IsStuck();
    if (!stuck && parentMoveState.IsEnemyInSkillRange()) return;

    PvPRandom& random = PvPRandomList::GetInst(kPointStream);
    const float distance = skillRange * RandomShareOfRange(random);
    // A near unit that is not stuck stops short of the target on its own side: with a range of 4
    // and a share of 0.5, the point lies 2 before the target. A stuck unit takes a random
    // direction even when near, as the straight way may be the blocked one.
    const bool straight =
        !stuck && engine::Distance(Unit().position(), target.position()) < kStraightApproachDistance;
    targetPos_ =
        target.position() - distance * (straight ? Direction(Unit(), target) : RandomDirection(random));
}

// The moving state

AIPVEStateCombatMove::AIPVEStateCombatMove(AIPVECombat& ai, const AIPVEStateCombat& parent)
    : AIPVECombatStateBase(ai),
      parentCombatState_(parent),
      tacticsMoveState_(ai, *this),
      backAroundMoveState_(ai, *this),
      normalMoveState_(ai, *this) {}

bool AIPVEStateCombatMove::IsEnemyInSkillRange() const {
    return parentCombatState_.isEnemyInAvatarSkillRange();
}

void AIPVEStateCombatMove::EnterState() {
    checkNearestEnemyTime_ = engine::Random::Range(kCheckNearestEnemyTimeMin, kCheckNearestEnemyTimeMax);
    GetASubStateToEnter();
}

// The pattern stays recorded, since the next choice depends on it.
void AIPVEStateCombatMove::ExitState() {
    if (subRunState) subRunState->ExitState();
}

void AIPVEStateCombatMove::CustomUpdate() {
    AIPVECombatStateBase::CustomUpdate();
    checkNearestEnemyTimer_ += ComponentAI::delta();
    // One branch at most acts in an update. If the target is lost just when the periodic search is
    // due and that search finds none, the wide search follows in the next update, the timer being
    // back at 0.
    if (checkNearestEnemyTimer_ >= checkNearestEnemyTime_) {
        checkNearestEnemyTimer_ = 0;
        pveAICombat.RefreshEnemy(kRetargetDistance);
    } else if (!pveAICombat.HasLivingTarget()) {
        pveAICombat.RefreshEnemy(kAnyEnemyDistance);
        GetASubStateToEnter();
    } else if (!subRunState) {
        // Reached when an earlier draw found no living target and left no pattern, and a target
        // has turned up since.
        GetASubStateToEnter();
    }
}

void AIPVEStateCombatMove::GetASubStateToEnter() {
    SwitchTo(ChoosePattern());
}

// The second roll is made only if tactics was not taken. With chances of 40% and 50% after a
// normal pattern, tactics comes up in 40% of draws, back-around in half of the other 60%, and
// normal in the last 30%. Normal needs no roll and may follow itself.
AIPVECombatStateBase* AIPVEStateCombatMove::ChoosePattern() {
    if (!pveAICombat.HasLivingTarget()) return nullptr;
    if (subRunState != &tacticsMoveState_ && Roll(AIDataFiled::AIPVPCombat_moveTacticsProbability))
        return &tacticsMoveState_;
    if (subRunState != &backAroundMoveState_ && Roll(AIDataFiled::AIPVPCombat_moveBackAroundProbability))
        return &backAroundMoveState_;
    return &normalMoveState_;
}

}  // namespace Tavrin
