/*
 * Sorts a unit's learned skills into normal attacks and cooldown skills, and picks what to cast
 * next. Load must have filled the lists before anything can be chosen. Choose filters by cooldown,
 * cost and reach, while a running combo goes on through CanContinueCombo, which checks the next
 * step, and ContinueCombo, which triggers it.
 */
#include "battle/ai/combat/ComboSkillBook.h"

#include <algorithm>

#include "battle/ai/AIGeometry.h"
#include "battle/ai/combat/SkillChoice.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameBehaviour.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {
namespace {

constexpr int kNormalGroup = 0;
constexpr int kTieStream = 2;

}  // namespace

bool ComboSkillBook::Load(AvatarBase& unit, bool useSummonSkill) {
    const ComponentSkill& skills = *unit.GetSkillComponent();
    std::vector<std::string> names;
    for (const auto& [name, level] : skills.LearnedSkillNames()) names.push_back(name);
    if (useSummonSkill && !skills.UsingSummonSkillName().empty())
        names.push_back(skills.UsingSummonSkillName());

    cdSkillDatas_.clear();
    normalSkillData_.clear();
    for (const std::string& name : names) {
        // An empty name ends the load with the lists only partly filled, so a false result must
        // not be fought with.
        if (name.empty()) return false;
        const auto row = SkillInfo::byName()[name];
        if (!row) continue;
        const float range = std::max(SkillInfo::GetUseRange(row.get(), &unit), 0.0f);
        auto& list = row->groupid() == kNormalGroup ? normalSkillData_ : cdSkillDatas_;
        list.push_back({name, range, row->groupsubid(), row->autoUseSkillPrior()});
    }
    // CanContinueCombo finds a combo's next step by its place in this list, so the order must
    // follow the sub-ids.
    std::ranges::stable_sort(normalSkillData_, {}, &Record::groupSubID);
    return true;
}

// The first normal attack counts as ready whatever its cooldown.
std::vector<ComboSkillBook::Record> ComboSkillBook::ReadySkills(AvatarBase& unit) const {
    const SkillCooldowns& cooldowns = unit.GetSkillComponent()->Cooldowns();
    std::vector<Record> ready;
    for (const Record& skill : cdSkillDatas_) {
        // No value counts as ready, but exactly 0 seconds left does not.
        const std::optional<float> left = cooldowns.SecondsLeft(skill.skillName, GameBehaviour::pvpTime());
        if (!left || *left < 0) ready.push_back(skill);
    }
    if (!normalSkillData_.empty()) ready.push_back(normalSkillData_.front());
    return ready;
}

std::optional<ComboSkillBook::Record> ComboSkillBook::Choose(AvatarBase& unit,
                                                             const AvatarBase& target) const {
    const std::vector<Record> ready = ReadySkills(unit);
    const auto canPay = [&](const Record& skill) {
        return unit.GetSkillComponent()->IsTheSkillEnoughToCost(skill.skillName);
    };
    // Reach outweighs priority: with the target at 6, a payable skill of priority 2 and range 10
    // beats one of priority 5 and range 3.
    const auto inReach = DrawBestSkill(ready, kTieStream, [&](const Record& skill) {
        return IsWithin(unit, target, skill.SkillRange) && canPay(skill);
    });
    // With nothing payable in reach, the best payable skill still gives the caller a range to
    // close in to.
    return inReach ? inReach : FirstBestSkill(ready, canPay);
}

bool ComboSkillBook::CanContinueCombo(const AvatarBase& unit, const AvatarBase& target) const {
    const ComponentSkill& skills = *unit.GetSkillComponent();
    if (!skills.isAtSkillEndKeepTime()) return false;
    // Three steps give 2, so only steps 0 and 1 can match and the last one ends the combo. An
    // empty list gives -1 and skips the loop.
    const int lastStep = static_cast<int>(normalSkillData_.size()) - 1;
    for (int step = 0; step < lastStep; ++step) {
        const Record& ended = normalSkillData_[step];
        if (ended.skillName != skills.skillEndTimeLastSkillName()) continue;
        return ended.groupSubID < lastStep && IsWithin(unit, target, normalSkillData_[step + 1].SkillRange);
    }
    return false;
}

void ComboSkillBook::ContinueCombo(AvatarBase& unit, const AvatarBase& target) {
    ComponentSkill& skills = *unit.GetSkillComponent();
    skills.SetSkillForward(Direction(unit, target));
    skills.CheckToUseNextSkillInSkillEndKeepTime(kNormalGroup, false);
}

}  // namespace Tavrin
