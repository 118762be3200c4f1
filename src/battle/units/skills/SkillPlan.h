#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/units/skills/SkillTypes.h"

namespace Tavrin {

class AvatarBase;
class SkillInfo;

// A skill row's "targetDist": where a cast looks for its targets.
struct TargetArea {
    enum class Shape {
        None,
        Line,          // "x", "fx" or "bx": along the lane from the caster, as far as the use range
        DistantLine,   // the same with a length: from the far end of the use range
        Circle,        // "c|degree|radius" from 359 degrees on
        Sector,        // "c|degree|radius"
        Rectangle,     // "r|length|width"
        Advancing,     // "multr|length|width": one length further with each phase
        RandomCircle,  // "multc|area|radius": somewhere within the area
    };

    static TargetArea Parse(const std::string& cell);

    Shape shape = Shape::None;
    std::string keyword;
    float first = 0;
    float second = 0;
};

// The compound cells of a skill's row, read once and shared by all its casts.
struct SkillPlan {
    using Names = std::vector<std::string>;
    using Costs = base::OrderedMap<std::string, int>;

    static const SkillPlan& Of(const SkillInfo& row);

    // Whether the unit can pay the attribute costs.
    bool HasAttributesFor(const AvatarBase& caster) const;

    SkillExrDataPtr exrData;
    TargetArea targetArea;
    Costs attrCost;
    Costs itemCost;

    Names fireEffectCasterNames;
    Names fireEffectTargetNames;
    Names hitEffectCasterNames;
    Names hitEffectTargetNames;
    // The factions that may get the target effects, and the words "self", "friend" and "enemy" that the
    // targets must fit. Each is empty for an empty cell.
    Names useFaction;
    Names factionAssist;

    bool hasFireEvent = false;
    bool hotSkill = false;
};

// Whether the effect of that name heals, at once or over time.
bool IsHealingEffect(const std::string& effectName);

}  // namespace Tavrin
