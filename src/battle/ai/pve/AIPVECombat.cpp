/*
 * Runs a PvE fighter: it loads the skill book, builds a state tree on entry and updates that tree
 * whenever RunActions lets it. The states share the target and the selected skill through this
 * object. RefreshEnemy writes a new target both here and to the blackboard.
 */
#include "battle/ai/pve/AIPVECombat.h"

#include "battle/ai/AIUserData.h"
#include "battle/ai/pve/CombatStates.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/MovementAgent.h"
#include "core/DebugManager.h"
#include "engine/time/Random.h"

namespace Tavrin {

bool AIPVECombat::InProbability(float probability) {
    // The strict comparison makes a probability of 0 fail even on a draw of 0.
    return engine::Random::Value() < probability;
}

bool AIPVECombat::SetAIData() {
    AIBase::SetAIData();
    if (skillBook.Load(Unit(), TheAIData().GetFloatData(AIDataFiled::AICombat_UseSummonSkill) == 1))
        return true;
    DebugManager::LogError("AIPveCombatSkillCDData: skill data incorrect.");
    Leave(false);
    return false;
}

void AIPVECombat::PostEnter() {
    if (CheckLeave()) {
        Leave(false);
    } else {
        ReSetAIState();
    }
}

void AIPVECombat::ReSetAIState() {
    // A new tree starts with fresh rolls, timers and dodge cooldown. The old one is dropped
    // without a call to ExitState.
    combatStateEnter_ = std::make_shared<AIPVEStateEnter>(*this);
    combatStateEnter_->EnterState();
}

void AIPVECombat::UpdateRunState() {
    if (!RunActions()) return;
    // A cast can lead to a new entry, and so a new tree, while this one runs.
    if (const auto root = combatStateEnter_) root->CustomUpdate();
}

bool AIPVECombat::Leave(bool bPassive) {
    Agent().StopMove();
    return AIBase::Leave(bPassive);
}

void AIPVECombat::RefreshEnemy(float dis) {
    AvatarBase* previous = UserData().Enemy.get();
    AvatarBase* picked =
        AvatarManager::GetInstance().GetRandomEnemyInNearestEnemys(&Unit(), previous, "", dis);
    if (picked == previous || !AvatarBase::IsValid(picked)) return;
    UserData().Enemy = Hold(picked);
    target_ = picked;
}

bool AIPVECombat::HasLivingTarget() const {
    return targetAvatar() && targetAvatar()->IsAlive();
}

}  // namespace Tavrin
