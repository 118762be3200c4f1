/*
 * Decides whether a skill or summoned object must leave a unit alone. The row's cells are parsed
 * on first use into one set of rules, which later checks share because target scans are frequent.
 * A check looks first at the unit's record, which needs no live unit, and then at the health of
 * the live target if there is one.
 */
#include "data/records/skill/TargetSelectRuleInfo.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {
namespace {

std::set<std::string> NameSet(const std::string& cell) {
    const std::vector<std::string> names = base::SplitNonEmpty(cell, '#');
    return {names.begin(), names.end()};
}

TargetSelectRuleInfo::HealthRule ParseHealthRule(const std::string& cell) {
    const std::vector<std::string> pieces = base::Split(cell, '|');
    // An empty cell, or one without exactly two pieces, gives the default rule, which Applies()
    // reports as no condition. "less|0.3" gives less with 0.3; any other first word means at least
    // the ratio.
    if (pieces.size() != 2) return {};
    if (const std::optional<float> ratio = base::ParseFloat(pieces[1])) return {pieces[0] == "less", *ratio};
    DebugManager::LogError("lifeState has no ratio: " + cell);
    return {};
}

}  // namespace

bool TargetSelectRuleInfo::HealthRule::Excludes(const AvatarBase& target) const {
    const ComponentAttribute* attributes = target.GetAttrComponent();
    if (!attributes) return false;
    const float share = attributes->GetAttr("hp") / attributes->GetAttrMax("hp");
    // The limit itself is allowed. With a ratio of 0.5 and less, a target at 60 of 100 health is
    // excluded and one at 50 is not; without less, one at 40 is excluded.
    return less ? share > ratio : share < ratio;
}

bool TargetSelectRuleInfo::IsTargetExclude(const AvatarInfo* targetInfo, const TargetSelectRuleInfo* rule,
                                           AvatarBase* target, bool ignoreHPCheck) {
    if (!rule) return false;
    const Rules& rules = rule->rules();
    if (targetInfo && rules.Forbid(*targetInfo)) return true;
    // Applies() comes first so that rows without a health condition never read the target's
    // attributes.
    return target && !ignoreHPCheck && rules.health.Applies() && rules.health.Excludes(*target);
}

bool TargetSelectRuleInfo::ForbidsRecord(const AvatarInfo& targetInfo) const {
    return rules().Forbid(targetInfo);
}

const std::vector<std::string>& TargetSelectRuleInfo::factionAssistArr() const {
    return parsedOnce([this] { return base::Split(factionAssist(), '#'); });
}

const TargetSelectRuleInfo::Rules& TargetSelectRuleInfo::rules() const {
    return parsedOnce([this] {
        return Rules{.classes = NameSet(excludeClass()),
                     .jobs = NameSet(excludeJob()),
                     .sexes = NameSet(excludeSex()),
                     .health = ParseHealthRule(getStrVal("lifeState")),
                     .hitAir = hitAir()};
    });
}

// Every target scan comes here for every unit, so a column is read only when a rule looks at it.
bool TargetSelectRuleInfo::Rules::Forbid(const AvatarInfo& unit) const {
    // An empty set forbids nothing. The last test depends on no column of the rule, so an
    // unbeatable unit is forbidden under every rule, even one whose cells are all empty.
    return (!classes.empty() && classes.contains(unit.targetClass())) ||
           (!jobs.empty() && jobs.contains(unit.job())) || (!sexes.empty() && sexes.contains(unit.sex())) ||
           (!hitAir && unit.air()) || unit.unbeatable();
}

}  // namespace Tavrin
