#pragma once

#include <string>

namespace Tavrin {

class AvatarBase;
class ComponentSkill;

// The cooldown view of one skill of a unit. Making it starts a full cooldown for a skill that was never used.
class SkillDataInfo {
public:
    SkillDataInfo(std::string name, ComponentSkill* skillComp);

    // The base cooldown, and what is left of it: 0 or less when the skill is ready.
    float skillCDTime() const;
    float skillCDCountDownTime() const;
    bool InCD() const { return skillCDCountDownTime() > 0; }
    // Makes the skill ready.
    void CoolCD();

    std::string skillName;
    float skillRange = 0;
    int skillPrior = -1;

private:
    ComponentSkill* skillComp_;
};

// Warns of a unit that has nothing to cast while its skills cool down.
void WarnOfMissingNormalSkill(const AvatarBase& unit);

}  // namespace Tavrin
