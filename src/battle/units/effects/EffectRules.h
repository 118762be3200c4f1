#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/units/effects/EffectExpression.h"
#include "data/records/skill/SkillStateInfo.h"

namespace Tavrin {

class SkillEffectInfo;

// The cells of an effect's row that say whom it takes, when it runs and what follows it, read once.
struct EffectRules {
    // What a new effect does when one of its name or group is on the unit.
    enum class Mutex { None, Override, Abandon, Stack };

    struct FollowUp {
        bool onOwner = false;
        std::vector<std::string> effectNames;
        // The entry's text when it cannot be read.
        std::optional<std::string> malformed;
    };

    static const EffectRules& Of(const SkillEffectInfo& row);

    // A random delay draws from the battle's shared generator.
    float DrawDelay() const;

    std::vector<std::string> factionAssist;
    Mutex mutex = Mutex::None;
    std::string mutexGroup;
    // Nothing for an empty cell, and for one that names no state.
    std::optional<SkillStateInfo::eState> state;
    int rate = 0;
    float interval = 0;
    EffectExpression duration;
    float delay = 0;
    // With this bound the delay is drawn from `delay` up to it.
    std::optional<float> delayBound;
    std::vector<FollowUp> followUps;
};

}  // namespace Tavrin
