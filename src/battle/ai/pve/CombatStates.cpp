/*
 * Drives a fighter through pausing, moving, casting and dodging. The root rolls between a pause
 * and combat, and combat picks a skill, looks for danger and switches its sub-state before running
 * it, all in one update. Sub-states report back through their parent: the pause asks the root for
 * a new roll, and the dodge clears the flag that keeps it running.
 */
#include "battle/ai/pve/CombatStates.h"

#include "battle/ai/AIGeometry.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "core/GameManager.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using engine::Random;

// How often the casting state looks for a nearer enemy, and how often it is itself judged again.
constexpr float kRetargetSeconds = 0.5f;
constexpr float kCastingStateSeconds = 0.5f;
constexpr float kTurnAfterSeconds = 0.3f;

constexpr float kShortestDodgeStep = 0.5f;
constexpr float kLongestDodgeStep = 1;
constexpr float kFarthestDodge = 10;
// A dodge leads 100 to 260 degrees away from the way the unit faces, in tens.
constexpr int kDodgeAngleStep = 10;
constexpr int kFirstDodgeAngle = 10;
// The end is exclusive, so the largest draw is 26.
constexpr int kDodgeAnglesEnd = 27;
constexpr int kFullTurnDegrees = 360;

bool IsInWarningArea(engine::Vec3 position) {
    const auto& level = GameManager::GetInstance().LevelB;
    return level && level->IsAvatarInWarningsArea(position);
}

}  // namespace

void AIPVEStateEnter::ResetSubState() {
    if (Roll(AIDataFiled::AIPVPCombat_sluggishProbability)) {
        SwitchTo(&sluggishState_);
    } else {
        SwitchTo(&combatState_);
    }
}

void AIPVEStateSluggish::EnterState() {
    pveAICombat.Agent().StopMove();
    sluggishStayTime_ = Random::Range(Setting(AIDataFiled::AIPVPCombat_sluggishStayMinTime),
                                      Setting(AIDataFiled::AIPVPCombat_sluggishStayMaxTime));
}

void AIPVEStateSluggish::CustomUpdate() {
    sluggishStayTime_ -= ComponentAI::delta();
    // The root may land on this same state again, and EnterState then draws another stay.
    if (sluggishStayTime_ <= 0) root_.ResetSubState();
}

// Combat

AIPVEStateCombat::AIPVEStateCombat(AIPVECombat& ai)
    : AIPVECombatStateBase(ai), moveState_(ai, *this), skillState_(ai, *this), dodgeState_(ai, *this) {}

void AIPVEStateCombat::EnterState() {
    SwitchTo(&moveState_);
    // Rolled once per entry into combat, so a unit that fails here does not dodge until a new tree
    // is built.
    allowDodge_ = Roll(AIDataFiled::AIPVPCombat_dodgeProbability);
    checkDodgeTime_ = Random::Range(Setting(AIDataFiled::AIPVPCombat_checkDodgeTimeMinSeconds),
                                    Setting(AIDataFiled::AIPVPCombat_checkDodgeTimeMaxSeconds));
}

void AIPVEStateCombat::CustomUpdate() {
    // The order matters: CheckState needs the range of the skill just chosen and the dodge flag
    // just set, and the state it picks runs in the same update.
    CheckReadinessSkill();
    CheckDoDge();
    CheckState();
    AIPVECombatStateBase::CustomUpdate();
}

void AIPVEStateCombat::CheckReadinessSkill() {
    // Without a target the last choice stands. With one, the choice is made anew at each update
    // and becomes empty when nothing can be paid for.
    if (Target()) pveAICombat.selectedCDData = pveAICombat.skillBook.Choose(Unit(), *Target());
}

void AIPVEStateCombat::CheckDoDge() {
    const bool mayStart = allowDodge_ && !inCD_ && !toDodgeState_ && subRunState != &dodgeState_;
    if (mayStart && IsInWarningArea(Unit().position())) toDodgeState_ = inCD_ = true;
    if (!inCD_) return;

    // Counts from the start of a dodge, not its end: with a check time of 4 seconds, a dodge that
    // lasts 3 leaves 1 second before the next may start.
    checkDodgeTimer_ += ComponentAI::delta();
    if (checkDodgeTimer_ < checkDodgeTime_) return;
    checkDodgeTimer_ = 0;
    inCD_ = false;
}

void AIPVEStateCombat::CheckState() {
    if (const auto& skill = pveAICombat.selectedCDData; skill && Target())
        isEnemyInAvatarSkillRange_ = IsWithin(Unit(), *Target(), skill->SkillRange);

    skillStateToMoveCDTimer_ += ComponentAI::delta();
    // Casting is kept for at least half a second between judgements, so a target at the edge of
    // the range does not flip the state at each update. Other states are judged every time.
    if (subRunState != &skillState_ || skillStateToMoveCDTimer_ >= kCastingStateSeconds) {
        toUseSkillState_ = isEnemyInAvatarSkillRange_ || pveAICombat.Skills().IsSkillUsing();
        skillStateToMoveCDTimer_ = 0;
    }

    // The way from dodging to casting leads through moving.
    AIPVECombatStateBase* next = &moveState_;
    // Danger wins even over a cast under way, but the dodge state gives no move order until that
    // cast is over.
    if (toDodgeState_) {
        next = &dodgeState_;
    } else if (toUseSkillState_ && subRunState != &dodgeState_) {
        next = &skillState_;
    }
    // Entering the running state again would reset its timers and repeat its rolls.
    if (next != subRunState) SwitchTo(next);
}

// Casting

void AIPVEStateCombatSkill::EnterState() {
    checkNearestEnemyTimer_ = 0;
    singleRotateTimer_ = 0;
    pveAICombat.Agent().StopMove();
    // Both rolls hold until the casting state is entered again, not just for one cast.
    mulSkillRotate_ = Roll(AIDataFiled::AIPVPCombat_skillMUlProbability);
    singleSkillRotate_ = Roll(AIDataFiled::AIPVPCombat_skillSingleProbability);
}

void AIPVEStateCombatSkill::CustomUpdate() {
    checkNearestEnemyTimer_ += ComponentAI::delta();
    if (checkNearestEnemyTimer_ >= kRetargetSeconds) {
        checkNearestEnemyTimer_ = 0;
        pveAICombat.RefreshEnemy(kAnyEnemyDistance);
    }
    // A running combo gets its chance before a fresh cast is considered.
    CheckNormalAttackUseGroupSkill();
    CheckUseSkill();
    TurnWhileCasting();
}

void AIPVEStateCombatSkill::CheckNormalAttackUseGroupSkill() {
    const AvatarBase* target = Target();
    if (!target || !pveAICombat.skillBook.CanContinueCombo(Unit(), *target)) return;
    // The turn uses up this update, and the combo goes on in a later one if its time window is
    // still open by then.
    if (mulSkillRotate_ && !pveAICombat.IsLookingAt(*target)) return pveAICombat.LookAt(*target);
    ComboSkillBook::ContinueCombo(Unit(), *target);
}

void AIPVEStateCombatSkill::CheckUseSkill() {
    AIPVECombat& ai = pveAICombat;
    AvatarBase* target = Target();
    if (!target || !parentCombat_.isEnemyInAvatarSkillRange()) return;
    if (ai.Agent().IsMoving()) {
        ai.Agent().StopMove();
        ai.LookAt(*target);
    }
    if (!ai.selectedCDData || ai.Skills().IsSkillUsing() || ai.IsTurning()) return;
    // A cast can take several updates: one orders the turn, the next ones wait while it lasts, and
    // the cast follows once the unit faces its target.
    if (!ai.IsLookingAt(*target)) return ai.LookAt(*target);
    ai.StopLooking();
    ai.Skills().UseSkill(ai.selectedCDData->skillName, true, target);
}

void AIPVEStateCombatSkill::TurnWhileCasting() {
    const std::shared_ptr<Skill>& cast = pveAICombat.Skills().GetUsingSkill();
    if (!Target() || !cast || !singleSkillRotate_ || cast->IslockRot()) return;
    // Adds up casting time since EnterState, the only place that clears it.
    singleRotateTimer_ += ComponentAI::delta();
    if (singleRotateTimer_ >= kTurnAfterSeconds) pveAICombat.LookAt(*Target());
}

// Dodging

// The first point is the unit's own place whatever the angle, but the angle is drawn all the same.
void AIPVEStateDoDge::EnterState() {
    delDis_ = 0;
    const int degrees = Random::Range(0, kFullTurnDegrees);
    targetPos_ = Unit().position() + Turned(Unit().Owner()->Forward(), degrees) * delDis_;
}

void AIPVEStateDoDge::ExitState() {
    pveAICombat.Agent().StopMove();
}

void AIPVEStateDoDge::CustomUpdate() {
    if (pveAICombat.Skills().IsSkillUsing() || !GameManager::GetInstance().LevelB) return;
    MovementAgent& agent = pveAICombat.Agent();
    // Each update tests one candidate and then draws another, so a point is walked to in the
    // update after it was drawn.
    if (!IsInWarningArea(targetPos_)) agent.MoveTo(targetPos_, kWalkNearDist);

    ChooseNextPoint();
    const engine::Vec3 here = Unit().position();
    // EndDodge only clears a flag. The parent switches to moving at its next update, and ExitState
    // then stops the walk.
    if (!IsInWarningArea(here) || agent.HasMovedToTargetPos(targetPos_, here)) parentCombat_.EndDodge();
}

void AIPVEStateDoDge::ChooseNextPoint() {
    delDis_ += Random::Range(kShortestDodgeStep, kLongestDodgeStep);
    // The distance grows by 0.5 to 1 per try and then starts over: 9.7 plus 0.6 is 10.3, which is
    // past 10, so a new short step is drawn.
    if (delDis_ > kFarthestDodge) delDis_ = Random::Range(kShortestDodgeStep, kLongestDodgeStep);

    // A draw of 18 gives 180 degrees, straight behind the unit.
    const int degrees = Random::Range(kFirstDodgeAngle, kDodgeAnglesEnd) * kDodgeAngleStep;
    const engine::Vec3 here = Unit().position();
    targetPos_ = here + Turned(Unit().Owner()->Forward(), degrees) * delDis_;
    // Keeps the point at the unit's own height, whatever the tilt of its forward direction.
    targetPos_.y = here.y;
}

}  // namespace Tavrin
