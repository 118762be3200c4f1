#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavrin {

class AvatarBase;

// One learned skill, as a behaviour that fights with combos sees it.
struct AIPveCombatSkillCDData {
    std::string skillName;
    float SkillRange = 0;
    int groupSubID = -1;
    int skillPrior = -1;
};

// The skills of a hero or PvE fighter. Group 0 holds the normal attacks, a combo of which only the first step
// is ever chosen; the others follow from it.
class ComboSkillBook {
public:
    using Record = AIPveCombatSkillCDData;

    // Skips a skill that has no row. False when one has no name.
    bool Load(AvatarBase& unit, bool useSummonSkill);

    // The best of the ready skills that the unit can pay for: one that reaches the target if there is any.
    std::optional<Record> Choose(AvatarBase& unit, const AvatarBase& target) const;
    // Whether a normal attack has just ended, and the next step of the combo reaches the target.
    bool CanContinueCombo(const AvatarBase& unit, const AvatarBase& target) const;
    static void ContinueCombo(AvatarBase& unit, const AvatarBase& target);

private:
    std::vector<Record> ReadySkills(AvatarBase& unit) const;

    std::vector<Record> cdSkillDatas_;
    // In the order of the combo.
    std::vector<Record> normalSkillData_;
};

}  // namespace Tavrin
