#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/Messenger.h"
#include "engine/EngineTest.h"
#include "support/TableRows.h"

namespace Tavrin {
class LevelInfo;
}

namespace Tavrin::test {

// A unit for a test; say only what matters:
//
//     auto tank = Monster({.x = 3, .attrs = R"({"hpMax": 500, "def": 100})", .skills = {"slam"}});
struct UnitSpec {
    std::string name;     // Empty for a row of its own; a name that is used again keeps its first rows.
    std::string faction;  // Empty: heroes are "player", the others "evil".
    int lane = 2;
    float x = 0;
    // JSON objects, merged over the defaults: hpMax 100, atkSpeed 1, atkDist 200, speed 425.5 (a world unit a
    // second); size 50, viewDist 1000, subType "normal" (a hero's is "yx").
    std::string attrs = "{}";
    std::string row = "{}";
    std::vector<std::string> skills;
    // The rest of the spawn descriptor.
    AvatarInstInfo inst;
};

// A battlefield with no level: the real frame loop and registry, empty tables apart from the factions
// "player", "evil" and "other" and the AI rows "idle" and "retreat", and two unit templates. Step and Pass
// move time on.
class BattleFixture : public engine::EngineTest {
public:
    // Lays the battlefield out, for a fixture of another kind that has added the empty tables.
    static void PrepareField();
    // Adds only the unit's row and its attribute row, both under its name, for the game itself to spawn.
    static void AddUnitRows(eAvatarType type, const UnitSpec& recipe);

protected:
    // Values for a row's "prefab". The first has a skeleton (idle, run, weak, and an attack that fires at
    // 0.2 s) and fades for a second when it dies. The second draws nothing, so it is destroyed at once.
    static constexpr const char* kUnitTemplate = "Test/unit";
    static constexpr const char* kBareTemplate = "Test/bare";

    void SetUp() override;

    // These spawn at once, without a frame passing.
    AvatarPtr Hero(UnitSpec recipe = {}) { return Spawn(eAvatarType::hero, std::move(recipe)); }
    AvatarPtr Monster(UnitSpec recipe = {}) { return Spawn(eAvatarType::monster, std::move(recipe)); }
    AvatarPtr Building(UnitSpec recipe = {}) { return Spawn(eAvatarType::building, std::move(recipe)); }
    AvatarPtr Spawn(eAvatarType type, UnitSpec recipe);

    // Adds a "Level" row and makes it that of the active level component, without entering the level.
    static std::shared_ptr<LevelInfo> ActivateLevel(std::string_view jsonRow);

    // A list that grows by the unit of each broadcast, for events that carry one unit.
    const std::vector<AvatarPtr>& Watch(Messenger::eEvent event);

    static AvatarManager& Units() { return AvatarManager::GetInstance(); }
    static ComponentAttribute& Attrs(const AvatarPtr& unit) { return *unit->GetAttrComponent(); }
    static float Hp(const AvatarPtr& unit) { return Attrs(unit).GetAttr("hp"); }
    static void SetHp(const AvatarPtr& unit, float hp) {
        Attrs(unit).SetAttr("hp", hp, eAttributeChangeType::init);
    }

private:
    int unnamedUnits_ = 0;
    std::deque<std::vector<AvatarPtr>> watched_;
};

}  // namespace Tavrin::test
