/*
 * Fights on behalf of a hero whenever the player is not steering it. An update picks the nearest
 * enemy, at intervals measures the range and plans the walk, continues a combo if one is open, and
 * then casts or keeps walking. The parts share the Fight record: the range check sets the flags
 * and the standing point, and the casting part reads them to decide whether the hero has arrived.
 * The chosen skill's range in turn feeds the next range check.
 */
#include "battle/ai/combat/AIHeroCombatAndMove.h"

#include "battle/ai/AIGeometry.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/BattleEnums.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"

namespace Tavrin {
namespace {

constexpr int kHeroStream = 2;

}  // namespace

bool AIHeroCombatAndMove::SetAIData() {
    AIBase::SetAIData();
    // Must come before the rest is loaded, because the reset wipes the rest data too.
    fight_ = {};
    fight_.rest.Load(TheAIData());
    walker_.ForgetFailure();
    checkInRangeTimeGap_ = TheAIData().GetFloatData(AIDataFiled::AICombat_CheckInRangeTimeGap);
    if (skillBook_.Load(Unit(), UsesSummonSkill())) return true;

    DebugManager::LogError("AIHeroCombatAndMove: skill data incorrect.");
    Leave(false);
    return false;
}

// In a moon level the key alone is enough, whatever its value.
bool AIHeroCombatAndMove::UsesSummonSkill() const {
    constexpr const char* key = AIDataFiled::AICombat_UseSummonSkill;
    if (TheAIData().GetStringData(key).empty()) return false;
    return LevelComponentBase::CurInstType() == eInstanceLevelType::moon ||
           TheAIData().GetFloatData(key) == 1;
}

void AIHeroCombatAndMove::PostEnter() {
    if (Unit().IsDead() || checkInRangeTimeGap_ < 0 || !fight_.rest.IsValid()) Leave(false);
}

bool AIHeroCombatAndMove::Leave(bool bPassive) {
    StopWalking();
    UserData().ClearAICombatData();
    return AIBase::Leave(bPassive);
}

bool AIHeroCombatAndMove::StopWalking() {
    // When nothing moves, the flag is left as it is and the caller learns that no walk was broken
    // off.
    if (!Agent().IsMoving()) return false;
    Agent().StopMove();
    fight_.isAIControlMoving = false;
    return true;
}

void AIHeroCombatAndMove::UpdateRunState() {
    if (!RunActions()) return;
    // Updated before the control check, so a rest goes on running down while the player steers.
    fight_.rest.Update(Skills().IsSkillUsing());

    const ComponentController* controller = Unit().GetCtrlComponent();
    if (controller && controller->InControl()) {
        // A walk that the player began is left alone.
        if (fight_.isAIControlMoving) StopWalking();
        return;
    }
    RefreshEnemy();
    CheckEnemyInRange();
    CheckNormalAttackUseGroupSkill();
    // The combo's cast may have ended the behaviour.
    if (IsActive()) CheckToUseSkill();
}

// The target

AvatarBase* AIHeroCombatAndMove::NearestEnemy() const {
    return AvatarManager::GetInstance().GetNearestEnemy(&Unit(), false, kAnyEnemyDistance,
                                                        UserData().skillInfo.get());
}

// The range flags were measured against the former target, so they are dropped. The old standing
// point may stay, since Approach tests it against the new target before using it.
void AIHeroCombatAndMove::SetTarget(AvatarBase* enemy) {
    UserData().Enemy = Hold(enemy);
    fight_.target = enemy;
    fight_.isEnemyInTargetPosRange = false;
    fight_.isEnemyInHeroPosRange = false;
}

void AIHeroCombatAndMove::RefreshEnemy() {
    // The target is not exchanged in the middle of a cast.
    if (Skills().IsSkillUsing()) return;
    AvatarBase* nearest = NearestEnemy();
    if (AvatarBase::IsValid(nearest) && nearest != UserData().Enemy.get()) SetTarget(nearest);
}

void AIHeroCombatAndMove::GetNearestEnemyAfterSkillUsed() {
    const AvatarBase* enemy = UserData().Enemy.get();
    if (!AvatarBase::IsValid(&Unit()) || !AvatarBase::IsValid(enemy)) return;
    AvatarBase* nearest = NearestEnemy();
    // An equally distant enemy does not replace the present one.
    if (AvatarBase::IsValid(nearest) && DistanceBetween(Unit(), *nearest) < DistanceBetween(Unit(), *enemy))
        SetTarget(nearest);
}

// Walking

void AIHeroCombatAndMove::CheckEnemyInRange() {
    if (checkInRangeTimeGap_ < 0) {
        Leave(false);
        return;
    }
    fight_.checkInRangeTimer += ComponentAI::delta();
    // The timer is not reset during a rest, so the first update after a long rest checks at once.
    // With a gap of 0.5 and updates of 0.2, the check comes on the third update, at 0.6, and the
    // surplus is dropped.
    if (fight_.rest.IsResting() || fight_.checkInRangeTimer < checkInRangeTimeGap_) return;
    fight_.checkInRangeTimer = 0;

    const AvatarBase* target = fight_.target.Get();
    if (!target) return;
    // Measured even during a cast; turning and walking wait until it is over.
    fight_.isEnemyInHeroPosRange = IsWithin(Unit(), *target, fight_.SkillRange);
    if (Skills().IsSkillUsing()) return;
    if (!IsLookingAt(*target)) LookAt(*target);
    Approach(*target);
}

// The hero walks only to a standing point from which the skill reaches. Reach is battle distance, so the
// point is placed at the range turned into world units: taken as a length in the world, it would always lie
// out of reach, and the hero would never set out.
void AIHeroCombatAndMove::Approach(const AvatarBase& target) {
    PvPRandom& random = PvPRandomList::GetInst(kHeroStream);
    const float range = fight_.SkillRange;
    const float worldRange = range / kBattleDistancePerUnit;
    fight_.isEnemyInTargetPosRange =
        ComponentSkill::IsTargetInPosRange(target.position(), fight_.targetPos, range);
    // A new point is only placed here. The next check tests it and lets the hero set out. With a
    // world range of 4 and a share of 0.5, it lies 2 units from the target, on the hero's side.
    if (!fight_.isEnemyInTargetPosRange) {
        fight_.targetPos =
            target.position() - worldRange * RandomShareOfRange(random) * Direction(Unit(), target);
        return;
    }

    // A blocked hero tries a point on a random side of the target instead of pushing on along the
    // same line.
    if (walker_.IsStuck()) {
        const float distance = worldRange * RandomShareOfRange(random);
        fight_.targetPos = target.position() - distance * RandomDirection(random);
    }
    if (!fight_.isEnemyInHeroPosRange && walker_.WalkOnTo(fight_.targetPos)) fight_.isAIControlMoving = true;
}

// Casting

void AIHeroCombatAndMove::CheckNormalAttackUseGroupSkill() {
    const AvatarBase* target = fight_.target.Get();
    if (target && target->IsAlive() && skillBook_.CanContinueCombo(Unit(), *target))
        ComboSkillBook::ContinueCombo(Unit(), *target);
}

void AIHeroCombatAndMove::CheckToUseSkill() {
    AvatarBase* target = fight_.target.Get();
    const ComponentController* controller = Unit().GetCtrlComponent();
    if (!target || !fight_.rest.IsValid() || (controller && controller->IsHeroPlayingInitAnim())) {
        Leave(false);
        return;
    }

    const auto skill = skillBook_.Choose(Unit(), *target);
    if (skill) {
        // Kept for the next range check; without a ready skill the former range stays.
        fight_.SkillRange = skill->SkillRange;
        // Raised at once, so a skill that already reaches need not wait for the next timed check.
        // It is not lowered here.
        if (IsWithin(Unit(), *target, skill->SkillRange)) fight_.isEnemyInHeroPosRange = true;
    }
    // TakePosition comes first in the condition, so a walk is stopped on arrival even while a
    // skill is running.
    if (!TakePosition(*target) || Skills().IsSkillUsing()) return;

    if (target->IsDead()) {
        Leave(false);
    } else if (skill && !fight_.rest.IsResting() && !Skills().IsWaitingInSumSkill() && !IsTurning()) {
        Cast(skill->skillName, *target);
    }
}

// False while the hero is still on the way.
bool AIHeroCombatAndMove::TakePosition(const AvatarBase& target) {
    // Reaching the point counts only while the target is still in range of it; a target that
    // walked off makes the point worthless.
    const bool atStandingPoint = fight_.isEnemyInTargetPosRange && walker_.HasReached(fight_.targetPos);
    if (!fight_.isEnemyInHeroPosRange && !atStandingPoint) return false;
    if (StopWalking()) LookAt(target);
    return true;
}

void AIHeroCombatAndMove::Cast(const std::string& skillName, AvatarBase& target) {
    // This update only turns the hero; the cast follows in a later one, when it faces the target.
    if (!IsLookingAt(target)) return LookAt(target);
    fight_.rest.Begin();
    StopLooking();
    // A refused cast keeps the rest begun above, but neither looks for a closer enemy nor waits
    // for a cast to end.
    if (!Skills().UseSkill(skillName, true, &target)) return;
    GetNearestEnemyAfterSkillUsed();
    fight_.rest.WaitForCast();
}

}  // namespace Tavrin
