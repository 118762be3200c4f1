/*
 * Turns the text cells of a skill row into a SkillPlan that casts can use without parsing again.
 * SkillPlan::Of reads a row once and hands out the stored plan; ReadPlan fills it from the cells
 * and derives two flags by looking up the effects they name. TargetArea::Parse handles the target
 * cell on its own and falls back to an empty area when its numbers are bad.
 */
#include "battle/units/skills/SkillPlan.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {
namespace {

using Shape = TargetArea::Shape;

// A sector at least this wide is treated as a full circle.
constexpr float kFullCircleDegrees = 359;

Shape ShapeOf(const std::string& keyword, size_t partCount) {
    if (keyword == "x" || keyword == "fx" || keyword == "bx") {
        // Exactly two parts make a distant line: "x|5" is one, while "x" alone is a plain line.
        return partCount == 2 ? Shape::DistantLine : Shape::Line;
    }
    if (keyword == "c") return Shape::Sector;
    if (keyword == "r") return Shape::Rectangle;
    if (keyword == "multr") return Shape::Advancing;
    if (keyword == "multc") return Shape::RandomCircle;
    return Shape::None;
}

std::optional<float> NumberAt(const std::vector<std::string>& parts, size_t index) {
    // A missing part and a part that is no number look the same to the caller.
    return index < parts.size() ? base::ParseFloat(parts[index]) : std::nullopt;
}

SkillPlan::Names Words(const std::string& cell) {
    SkillPlan::Names words;
    Utility::String2Infos_3(cell, words);
    return words;
}

SkillPlan::Names Entries(const std::string& cell) {
    return cell.empty() ? SkillPlan::Names() : base::Split(cell, '#');
}

bool PlaysAttack(const std::string& effectName) {
    const auto row = SkillEffectInfo::datasByName()[effectName];
    return row && row->getStrVal("animation") == "attack";
}

SkillExrDataPtr ExtraDataOf(const SkillInfo& row) {
    // An exrCoef2 of 0 is read as 1, while exrCoef1 is taken as it stands.
    return std::make_shared<skillExrData>(skillExrData{.exrCoef1 = row.exrCoef1(),
                                                       .exrCoef2 = row.exrCoef2() == 0 ? 1 : row.exrCoef2(),
                                                       .hitPrior = row.hitPrior(),
                                                       .hittedPrior = row.hittedPrior(),
                                                       .SkillName = row.name()});
}

SkillPlan ReadPlan(const SkillInfo& row) {
    SkillPlan plan;
    plan.exrData = ExtraDataOf(row);
    plan.targetArea = TargetArea::Parse(row.targetDist());
    Utility::String2Infos_1(row.attrCost(), plan.attrCost);
    Utility::String2Infos_1(row.itemCost(), plan.itemCost);
    plan.fireEffectCasterNames = Words(row.fireEffectNamesCaster());
    plan.fireEffectTargetNames = Words(row.fireEffectNamesTarget());
    plan.hitEffectCasterNames = Words(row.hitEffectNamesCaster());
    plan.hitEffectTargetNames = Words(row.hitEffectNamesTarget());
    plan.useFaction = Entries(row.useFaction());
    plan.factionAssist = Entries(row.factionAssist());
    // This flag and the next are worked out from the name lists, so they must come after the lists
    // are filled.
    plan.hasFireEvent = std::ranges::any_of(plan.fireEffectCasterNames, PlaysAttack);
    plan.hotSkill = std::ranges::any_of(plan.hitEffectTargetNames, IsHealingEffect);
    return plan;
}

}  // namespace

TargetArea TargetArea::Parse(const std::string& cell) {
    const std::vector<std::string> parts = base::Split(cell, '|');
    // Reads parts[0] unchecked, which relies on Split giving at least one part even for an empty
    // cell.
    TargetArea area{.shape = ShapeOf(parts[0], parts.size()), .keyword = parts[0]};
    // These shapes need no numbers, so whatever follows the keyword is ignored without an error.
    if (area.shape == Shape::None || area.shape == Shape::Line) return area;

    const std::optional<float> first = NumberAt(parts, 1);
    // A distant line has only one number; the 0 keeps the check below from rejecting it.
    const std::optional<float> second = area.shape == Shape::DistantLine ? 0.0f : NumberAt(parts, 2);
    if (!first || !second) {
        DebugManager::LogError("skill targetDist is incorrect: " + cell);
        return {};
    }
    area.first = *first;
    area.second = *second;
    // "c|360|5" becomes a circle, while "c|90|5" stays a sector; both numbers are kept either way.
    if (area.shape == Shape::Sector && area.first >= kFullCircleDegrees) area.shape = Shape::Circle;
    return area;
}

// The first call for a row settles the plan, including the flags taken from effect rows, so those
// rows must be loaded before it.
const SkillPlan& SkillPlan::Of(const SkillInfo& row) {
    return row.parsedOnce([&] { return ReadPlan(row); });
}

bool SkillPlan::HasAttributesFor(const AvatarBase& caster) const {
    for (const auto& [key, amount] : attrCost) {
        // Having exactly the amount is enough. Nothing is deducted, item costs are not looked at,
        // and a row without attribute costs passes.
        if (caster.GetAttrComponent()->GetAttr(key) < static_cast<float>(amount)) return false;
    }
    return true;
}

bool IsHealingEffect(const std::string& effectName) {
    const auto row = SkillEffectInfo::datasByName()[effectName];
    // Any text in the heal cell counts, even "0". An unknown effect name is simply not healing.
    return row && (row->getStrVal("skillState") == "hot" || !row->getStrVal("heal").empty());
}

}  // namespace Tavrin
