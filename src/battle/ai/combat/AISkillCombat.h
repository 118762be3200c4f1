#pragma once

#include <optional>
#include <vector>

#include "battle/ai/AIBase.h"
#include "battle/ai/combat/SkillDataInfo.h"
#include "battle/ai/combat/WoodenTime.h"

namespace Tavrin {

// What the behaviours share that choose among all the unit's learned skills, cast one, and rest.
//
// They have no actions, so only a default one, or one whose row waits long before its first action check,
// keeps running.
class AISkillCombat : public AIBase {
public:
    using AIBase::AIBase;

    // Leaves, and gives false, when a learned skill has no name.
    bool SetAIData() override;

protected:
    // True when the unit is resting or has cast a queued extra skill, which ends the update.
    bool RestOrCastExtraSkill();
    bool CanCastSelected() const;
    void CastSelected(AvatarBase* target);
    virtual void ForgetSelection() { selectedCDData.reset(); }

    std::vector<SkillDataInfo> skillDataInfos;
    std::optional<SkillDataInfo> selectedCDData;
    WoodenTime rest;
};

}  // namespace Tavrin
