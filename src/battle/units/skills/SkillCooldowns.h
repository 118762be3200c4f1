#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/OrderedMap.h"

namespace Tavrin {

// When each skill of a unit was last used, and how long it then rests. Times are on the battle clock.
struct SkillCooldowns {
    struct Base {
        float seconds = 0;
        // Tells this entry from one that is worked out anew for the same skill after it was dropped.
        std::uint32_t serial = 0;
    };

    float Remember(const std::string& name, float seconds) {
        BaseSkillCDTimeDict[name] = {seconds, ++lastSerial};
        return seconds;
    }

    // Below 0 once the cooldown is over. Nothing unless both the cooldown and a use are recorded.
    std::optional<float> SecondsLeft(const std::string& name, float now) const {
        const Base* base = BaseSkillCDTimeDict.Find(name);
        const float* lastUse = SkillUseTimeDict.Find(name);
        return base && lastUse ? std::optional(base->seconds - (now - *lastUse)) : std::nullopt;
    }

    base::OrderedMap<std::string, float> SkillUseTimeDict;
    base::OrderedMap<std::string, Base> BaseSkillCDTimeDict;
    std::uint32_t lastSerial = 0;
};

}  // namespace Tavrin
