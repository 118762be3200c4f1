#pragma once

#include "battle/ai/AIBase.h"

namespace Tavrin {

class AIActionUseSkill;
class SkillInfo;

// The combat behaviour of lane battles. It puts a skill and a target on the blackboard, and its actions do
// the rest: cast when in reach, else walk up, else wait at the building in the way.
class AITavrinCombat : public AIBase {
public:
    AITavrinCombat() : AIBase(eAIType::tavrinCombat) {}

    // While this is set the unit ignores the skills that are queued for it.
    void SetDefaultSkillOnly(bool only);

private:
    void SetDefaultActions() override;
    void CheckAction() override;

    void SetDataForUseSkillAction();
    void SetDataForMove2AvatarAction();
    bool IsTargetInReach(const SkillInfo& skill) const;
    bool AimsAtSelf(const SkillInfo& skill) const;
    // A skill that names no side keeps the target that it has.
    AvatarBase* FindTarget(const SkillInfo& skill) const;
    void ApproachTarget(const SkillInfo& skill);

    bool defaultSkillOnly_ = false;
    AIActionUseSkill* useSkillAction_ = nullptr;
};

}  // namespace Tavrin
