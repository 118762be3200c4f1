/*
 * Turns a rule's cell into one measure and a direction, then cuts a list of units down to the
 * wanted number by it. The constructor settles the measure once; Narrow scores each unit through
 * MeasureOf and keeps the highest scores, negating them when the least is preferred. Random choice
 * and an unknown cell need no score.
 */
#include "battle/units/TargetPreference.h"

#include <algorithm>
#include <tuple>

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentState.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/time/Random.h"

namespace Tavrin {

TargetPreference::TargetPreference(const std::string& cell) {
    std::vector<std::string> words = base::Split(cell, '|');
    // Short cells such as "random" or "dist|near" get empty words here, so the indexing below
    // stays in range.
    words.resize(3);
    const std::string& kind = words[0];

    if (kind == "random") {
        measure_ = Measure::Random;
    } else if (kind == "hp" && words[1] == "p") {
        Prefer(Measure::HpShare, words[2], "low", "high");
    } else if (kind == "attr" || (kind == "hp" && words[1] == "v")) {
        // "hp|v|low" compares plain hit points and "hp|p|low" the share: 30 of 120 beats 20 of 40
        // by share (0.25 against 0.5), but loses by value.
        attribute_ = kind == "hp" ? kind : words[1];
        Prefer(Measure::Attribute, words[2], "low", "high");
    } else if (kind == "dist") {
        Prefer(Measure::Distance, words[1], "near", "far");
    } else if (kind == "state") {
        const auto state = base::ParseEnum<SkillStateInfo::eState>(words[1]);
        if (!state) DebugManager::LogError("unknown state in selectTarget: " + cell);
        state_ = state.value_or(SkillStateInfo::eState::none);
        measure_ = Measure::State;
    }
}

void TargetPreference::Prefer(Measure measure, const std::string& word, const char* least, const char* most) {
    // Any other word leaves the measure at None, and Narrow then keeps the last units of the list.
    if (word == least || word == most) measure_ = measure;
    prefersMost_ = word == most;
}

void TargetPreference::Narrow(std::vector<AvatarBase*>& units, size_t count, engine::Vec3 origin) const {
    // A list that already fits keeps its incoming order, unranked. Past this point count is below
    // the size, so the subtractions below cannot underflow.
    if (units.size() <= count) return;
    if (measure_ == Measure::Random) {
        while (units.size() > count) DropRandom(units);
    } else if (measure_ != Measure::None) {
        // The kept are the last of the units in order of measure, equals staying in the order they came in.
        // Ranked by measure and then by place, they are found without putting the rest in order.
        std::vector<std::tuple<float, size_t, AvatarBase*>> ranked;
        ranked.reserve(units.size());
        // For "near" with distances 3, 1, 2 and a count of 2, the scores are -3, -1, -2, and the
        // units at 2 and 1 are kept, in that order. Equal scores favour the later place.
        for (size_t place = 0; place < units.size(); ++place)
            ranked.emplace_back((prefersMost_ ? 1 : -1) * MeasureOf(*units[place], origin), place,
                                units[place]);
        const auto kept = ranked.end() - static_cast<std::ptrdiff_t>(count);
        std::ranges::nth_element(ranked, kept);
        std::sort(kept, ranked.end());
        units.resize(count);
        std::transform(kept, ranked.end(), units.begin(),
                       [](const auto& entry) { return std::get<2>(entry); });
    } else {
        units.erase(units.begin(), units.end() - count);
    }
}

void TargetPreference::DropRandom(std::vector<AvatarBase*>& units) {
    // An empty list is left alone, so a caller making room for one more unit need not check first.
    if (!units.empty()) units.erase(units.begin() + engine::Random::Range(0, static_cast<int>(units.size())));
}

float TargetPreference::MeasureOf(const AvatarBase& unit, engine::Vec3 origin) const {
    const ComponentAttribute& attrs = *unit.GetAttrComponent();
    switch (measure_) {
        case Measure::Attribute: return attrs.GetAttr(attribute_);
        case Measure::HpShare:
            // Without a positive maximum the share counts as 0, which avoids dividing by zero and
            // ranks the unit among the lowest.
            return attrs.GetAttr("hpMax") > 0 ? attrs.GetAttr("hp") / attrs.GetAttr("hpMax") : 0;
        case Measure::Distance: return Utility::Distance(origin, unit.position());
        // prefersMost_ keeps its default of true here, so units in the state are kept first and
        // others only fill what is left of the count.
        case Measure::State: return unit.GetStateComponent()->IsInSkillState(state_) ? 1 : 0;
        default: return 0;
    }
}

}  // namespace Tavrin
