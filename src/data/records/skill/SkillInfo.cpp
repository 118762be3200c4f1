/*
 * Looks up skill rows and works out what a cast needs from them: the time between uses, the reach
 * and the text shown to the player. The row's flag decides where the first two come from, either
 * its own columns or the owner's attributes, which are read when the method is called and so
 * follow changes to the unit. The description is filled in from a hero's final attributes and
 * skill level.
 */
#include "data/records/skill/SkillInfo.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "data/records/attr/AttrEnums.h"
#include "data/records/attr/Description.h"
#include "data/records/attr/Expression.h"
#include "player/records/HeroInstInfo.h"

namespace Tavrin {
namespace {

constexpr float kDefaultCoolDown = 1;
constexpr float kDefaultUseRange = 100;
constexpr float kSlowestAttackSpeed = 0.1f;

float TotalAttribute(const AvatarBase& unit, AttrKey key) {
    // A unit without an attribute component counts as having 0, so callers need no check of their
    // own.
    const ComponentAttribute* attributes = unit.GetAttrComponent();
    return attributes ? attributes->GetAttr(key) : 0;
}

}  // namespace

std::shared_ptr<SkillInfo> SkillInfo::GetSkillData(std::string_view series, int level) {
    return datas().First(
        [&](const SkillInfo& skill) { return skill.series() == series && skill.level() == level; });
}

std::shared_ptr<SkillInfo> SkillInfo::GetAwakeSkillLevelData(int awakeTimes, int level) {
    return datas().First([&](const SkillInfo& skill) {
        return skill.getIntVal("awakeTimes") == awakeTimes && skill.level() == level;
    });
}

std::vector<std::shared_ptr<SkillInfo>> SkillInfo::GetSkillDataByType(eSkillType type) {
    return datas().Where([type](const SkillInfo& skill) { return skill.type() == type; });
}

float SkillInfo::GetCoolDown(const SkillInfo* info, AvatarBase* owner) {
    if (!info || !owner) {
        DebugManager::LogError("skill info is null, set cool down time to default : 1");
        return kDefaultCoolDown;
    }
    if (info->flag() != 0) return info->cooldown();
    // Attack speed is uses per second, so 2 gives 0.5 seconds. The lower bound prevents a division
    // by zero: a speed of 0, or a unit without attributes, gives 1 / 0.1, which is 10 seconds.
    return 1 / std::max(TotalAttribute(*owner, "atkSpeed"), kSlowestAttackSpeed);
}

float SkillInfo::GetUseRange(const SkillInfo* info, AvatarBase* owner) {
    return GetUseRangeWithSize(info, owner, 0, 0);
}

float SkillInfo::GetUseRangeWithSize(const SkillInfo* info, AvatarBase* owner, float ownerSize,
                                     float targetSize) {
    if (!info || !owner) {
        DebugManager::LogError("skill info is null, set use range to default : 100");
        return kDefaultUseRange;
    }
    // The row's own range is returned as it stands; the two sizes widen the attack distance alone.
    // With flag 0, a distance of 3 and sizes of 0.5 and 1 give 4.5.
    if (info->flag() != 0) return info->useRange();
    return TotalAttribute(*owner, "atkDist") + ownerSize + targetSize;
}

std::string SkillInfo::GetSkillDesc(HeroInstInfo* hero) const {
    if (!hero) return Description::Fill(describeDone(), nullptr);
    return Description::Fill(describeDone(), [&](const std::string& expression) {
        // The names are replaced as plain text, so the result holds just numbers and operators if
        // the expression uses no other words.
        std::string text = base::Replace(expression, "lv", std::to_string(hero->GetSkillLevel(name())));
        // The enumeration lists "atkDist" and "atkSpeed" before "atk", and "criB" before "cri".
        for (const EAttrType type : AttrTypes()) {
            text =
                base::Replace(text, base::EnumName(type), Expression::NumberText(hero->GetAttrFinal(type)));
        }
        return text;
    });
}

std::string SkillInfo::removeEnd0(std::string number) {
    return Description::RemoveTrailingZeros(std::move(number));
}

}  // namespace Tavrin
