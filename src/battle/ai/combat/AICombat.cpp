/*
 * Runs a fight against one fixed target, for the plain, the cautious and the taunted behaviour.
 * Entering fixes the target and builds a movement strategy. An update then checks that the fight
 * can go on, chooses a skill, lets the strategy update, and ends in a rest, a step or an attempt
 * to cast. The strategy gets a reference to the behaviour and works on its public range and
 * movement fields. Leaving takes the strategy away, so an empty moveWay tells the rest of the
 * update that the fight is over.
 */
#include "battle/ai/combat/AICombat.h"

#include "battle/ai/AIGeometry.h"
#include "battle/ai/combat/MoveWays.h"
#include "battle/ai/combat/SkillChoice.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"

namespace Tavrin {
namespace {

constexpr int kCombatStream = 0;

}  // namespace

AICombat::AICombat(eAIType type) : AISkillCombat(type) {}
AICombat::~AICombat() = default;

bool AICombat::SetAIData() {
    checkInRangeTimeGap = TheAIData().GetFloatData(AIDataFiled::AICombat_CheckInRangeTimeGap);
    if (!AISkillCombat::SetAIData()) return false;
    // Cooldowns are ignored here: this gives the strategy a range to work with before an update
    // has chosen a skill. Without any skill the former range stays.
    if (const auto best = FirstBestSkill(skillDataInfos, [](const SkillDataInfo&) { return true; }))
        SkillRange = best->skillRange;
    return true;
}

void AICombat::PostEnter() {
    // The target is fixed first, because CanFight reads it.
    if (!SetInfoInEnter() || !CanFight()) {
        Leave(false);
        return;
    }
    moveWay = MakeMoveWay();
    ShowView(false);
}

AvatarBase* AICombat::EnemyToFight() const {
    return UserData().Enemy.get();
}

bool AICombat::SetInfoInEnter() {
    AvatarBase* enemy = EnemyToFight();
    if (!enemy) return false;
    targetAvatarRef_ = enemy;
    return !enemy->IsDead();
}

bool AICombat::CanFight() const {
    return checkInRangeTimeGap >= 0 && rest.IsValid() && Unit().IsAlive() &&
           AvatarBase::IsValid(targetAvatar()) && targetAvatar()->IsAlive();
}

// Whatever share the two probabilities leave over goes to the plain approach.
std::unique_ptr<AIMoveBase> AICombat::MakeMoveWay() {
    const float around = TheAIData().GetFloatData(AIDataFiled::AICombat_MoveAroundProbability);
    const float behind = TheAIData().GetFloatData(AIDataFiled::AICombat_MoveBackAroundProbability);
    const float roll = PvPRandomList::GetInst(kCombatStream).Range(0.0f, 1.0f);
    // With 0.5 for around and 0.3 for behind, a roll of 0.6 goes behind, while 0.4 and 0.9 both
    // give AIMoveAround.
    if (roll > around && roll <= around + behind) return std::make_unique<AIMoveBackAround>(*this);
    return std::make_unique<AIMoveAround>(*this);
}

bool AICombat::Leave(bool bPassive) {
    // Moved out of the member first, so a nested leave finds it empty and does not end the same
    // strategy twice.
    if (const auto way = std::move(moveWay)) way->LeaveMoveWay();
    ClearUserAIData();
    return AIBase::Leave(bPassive);
}

void AICombat::ClearUserAIData() {
    UserData().ClearAICombatData();
}

bool AICombat::Fight() {
    if (!moveWay || !CanFight()) {
        Leave(false);
        return false;
    }
    if (!RunActions()) return false;

    UpdateSkillRelate();
    moveWay->CustomUpdate();
    // A cast, even a refused one, can make the behaviour leave and so drop its strategy.
    if (!RestOrCastExtraSkill() && moveWay) moving ? moveWay->Move() : CheckToUseSkill();
    return moveWay != nullptr;
}

// With nothing in reach the best ready skill is chosen anyway, and the strategy walks into its range.
void AICombat::UpdateSkillRelate() {
    // A new draw during a turn could replace the skill that the turn was made for.
    if (IsTurning() || rotateToUseSkill_) return;
    const auto isReady = [](const SkillDataInfo& skill) { return !skill.InCD(); };
    selectedCDData = DrawBestSkill(skillDataInfos, kCombatStream, [&](const SkillDataInfo& skill) {
        return isReady(skill) && IsWithin(Unit(), *targetAvatar(), skill.skillRange);
    });
    if (selectedCDData) {
        isEnemyInAvatarPosRange = true;
    } else {
        // If nothing is ready either, the selection becomes empty and SkillRange keeps its last
        // value.
        selectedCDData = FirstBestSkill(skillDataInfos, isReady);
    }
    if (selectedCDData) SkillRange = selectedCDData->skillRange;
}

void AICombat::CheckToUseSkill() {
    AvatarBase* target = targetAvatar();
    if (!target || !CanCastSelected()) return;
    if (IsLookingAt(*target)) return CastSelected(target);
    // Holds the selection over the coming updates. Once the turn is done, this method runs again,
    // finds the unit facing the target, and casts.
    rotateToUseSkill_ = true;
    LookAt(*target);
}

// The flag must fall together with the selection: left set, it would make UpdateSkillRelate return
// early each time, and no skill would be chosen again.
void AICombat::ForgetSelection() {
    AISkillCombat::ForgetSelection();
    rotateToUseSkill_ = false;
}

// The data are read once more once the target is fixed. The unit's own death waits for the first update.
void AICautiousCombat::PostEnter() {
    const bool targetFixed = SetInfoInEnter();
    // Bad data have made it leave already.
    if (!SetAIData()) return;
    if (!targetFixed || checkInRangeTimeGap < 0 || !rest.IsValid()) {
        Leave(false);
        return;
    }
    moveWay = MakeMoveWay();
    ShowView(false);
}

std::unique_ptr<AIMoveBase> AICautiousCombat::MakeMoveWay() {
    // Starts out standing, so Fight tries to cast until the strategy sets the flag.
    moving = false;
    return std::make_unique<AIMoveCautious>(*this);
}

void AICautiousCombat::UpdateRunState() {
    // A false result from Fight must end the update, since the strategy used below may be gone.
    if (!Fight() || !waitMoveToUseSkill_) return;
    if (selectedCDData && targetAvatar() && IsWithin(Unit(), *targetAvatar(), SkillRange)) {
        CheckToUseSkill();
    } else {
        // The downcast holds because this class's MakeMoveWay builds nothing but AIMoveCautious.
        static_cast<AIMoveCautious&>(*moveWay).WaitMoveToUseSkillFailed();
    }
}

void AISneerCombat::PostInit() {
    Unit().GetEventComponent()->AddListener<eLocalEvent::useSneerSkill>(
        {this, &AISneerCombat::CheckSneerEnemy});
}

void AISneerCombat::OnDestroy() {
    UserData().ClearAISneerCombatData();
    Unit().GetEventComponent()->RemoveAllOf(*this);
    AICombat::OnDestroy();
}

AvatarBase* AISneerCombat::EnemyToFight() const {
    return UserData().SneeredEnemy();
}

void AISneerCombat::CheckSneerEnemy(AvatarBase* pTarget) {
    // A repeated taunt by the enemy already being fought would otherwise restart the fight.
    if (!pTarget || (IsActive() && pTarget == UserData().SneeredEnemy())) return;
    if (!Unit().GetFactionComponent()->IsEnemy(pTarget)) return;
    // Recorded first, because the leave may enter this behaviour again at once.
    UserData().SetSneeredEnemyRef(pTarget);
    // This class's ClearUserAIData is empty, so the leave does not wipe the enemy just recorded
    // through it.
    if (IsActive()) Leave(false);
}

}  // namespace Tavrin
