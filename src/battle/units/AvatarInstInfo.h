#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/BattleEnums.h"
#include "engine/Math.h"

namespace Tavrin {

class AttrInfo;

// The spawn descriptor: everything that tells one spawned unit from the table row it is made from.
struct AvatarInstInfo {
    using NameList = std::vector<std::string>;
    // Skill names with their levels.
    using SkillList = std::vector<std::pair<std::string, int>>;

    static constexpr int kNoLane = -1;
    // The tab of the invisible caster that stands in for a tactic hero.
    static constexpr const char* kGhostTab = "zsghost";

    // A copy shares `equipments` and `skills` with this descriptor; assign a new list to part them.
    AvatarInstInfo Clone() const { return *this; }

    eFiveElement fiveElement = eFiveElement::none;
    int wayId = kNoLane;
    std::string faction;  // Empty for the row's own.
    std::shared_ptr<AttrInfo> attInfo;
    int score = 0;     // What the unit's death is worth to the level.
    std::string path;  // The template; empty for the row's own.
    std::shared_ptr<NameList> equipments = std::make_shared<NameList>();
    std::string name;
    int star = 0;
    int level = 1;
    engine::Color color = engine::kWhite;
    float scale = 1;
    int quality = 1;
    std::string tab;
    std::shared_ptr<SkillList> skills = std::make_shared<SkillList>();
    std::string ai;  // AI names joined by "#"; empty for the row's own.
    bool isBoss = false;
};

}  // namespace Tavrin
