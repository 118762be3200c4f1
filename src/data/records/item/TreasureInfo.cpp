/*
 * Checks whether a card's type and job fit a treasure, and splits the text of its extra function
 * into a name and a number.
 */
#include "data/records/item/TreasureInfo.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

bool TreasureInfo::CanEquip(std::string_view, std::string_view heroJob, std::string_view heroType) const {
    return (reqHeroType().empty() || reqHeroType() == heroType) &&
           (reqHeroJob().empty() || reqHeroJob() == heroJob);
}

const std::pair<std::string, float>& TreasureInfo::ExtraFunction() const {
    return parsedOnce([this]() -> std::pair<std::string, float> {
        const std::vector<std::string> pieces = base::Split(extraFunctionStr(), '|');
        // "revive|0.5" gives ("revive", 0.5). Text without exactly two pieces gives the empty pair
        // silently; an unreadable number is also logged.
        if (pieces.size() != 2) return {};
        if (const std::optional<float> value = base::ParseFloat(pieces[1])) return {pieces[0], *value};
        DebugManager::LogError("extraFunction has no value: " + extraFunctionStr());
        return {};
    });
}

}  // namespace Tavrin
