/*
 * Loads the learned skills and the rest data, and gives derived behaviours the shared order of an
 * update: rest first, then a queued extra skill, then the selected one.
 */
#include "battle/ai/combat/AISkillCombat.h"

#include <algorithm>

#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"

namespace Tavrin {

bool AISkillCombat::SetAIData() {
    AIBase::SetAIData();
    rest.Load(TheAIData());
    skillDataInfos.clear();
    for (const auto& [name, level] : Skills().LearnedSkillNames()) {
        if (name.empty()) {
            DebugManager::LogError("Combat AI: skill data incorrect.");
            Leave(false);
            return false;
        }
        SkillDataInfo& skill = skillDataInfos.emplace_back(name, &Skills());
        if (!TheAIData().skillCDCooling) skill.CoolCD();
    }
    // A missing skill without cooldown brings a warning but does not stop the behaviour.
    if (std::ranges::none_of(skillDataInfos,
                             [](const SkillDataInfo& skill) { return skill.skillCDTime() <= 0; }))
        WarnOfMissingNormalSkill(Unit());
    return true;
}

bool AISkillCombat::RestOrCastExtraSkill() {
    rest.Update(Skills().IsSkillUsing());
    if (rest.IsResting()) return true;
    if (!Skills().CheckExtraSkill()) return false;
    // The extra skill took this turn, so the next update chooses afresh.
    ForgetSelection();
    return true;
}

bool AISkillCombat::CanCastSelected() const {
    return selectedCDData && !Skills().IsSkillUsing() && !IsTurning();
}

// Call it only after CanCastSelected, as the selection is read unchecked. It is forgotten whether
// or not the cast succeeds.
void AISkillCombat::CastSelected(AvatarBase* target) {
    rest.Begin();
    Skills().UseSkill(selectedCDData->skillName, true, target);
    rest.WaitForCast();
    ForgetSelection();
}

}  // namespace Tavrin
