/*
 * Prepares a save, a battlefield and a small set of table rows, so that a test can add a level,
 * play it and look at the battle. A test calls `AddLevel` for the level and its enemy, then `Play`
 * to enter and start it, and steps time itself. Units are found again by row name through `Living`
 * and brought down through `Kill`. Each result broadcast at a level's end collects in `results`.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameManager.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/time/Time.h"
#include "support/BattleFixture.h"
#include "support/SaveFixture.h"

namespace Tavrin::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An open save and a battlefield without screens, for levels that are entered as a level screen does it.
class LevelFixture : public SaveFixture {
protected:
    using Cells = std::initializer_list<base::Json::Member>;
    using eEvent = Messenger::eEvent;

    // The rows build on one another by name: a spawner names the keep's unit row, and the group
    // set names the group, whose two jobs match the soldier's. Renaming one means renaming it
    // wherever it is referred to.
    void SetUp() override {
        SaveFixture::SetUp();
        BattleFixture::PrepareField();
        BattleFixture::AddUnitRows(
            eAvatarType::monster,
            {.name = "global", .row = R"({"prefab": "Test/bare", "subType": "zs", "lifeTime": 99999})"});
        BattleFixture::AddUnitRows(eAvatarType::monster,
                                   {.name = "soldier", .row = R"({"job": "bu", "fei": 2})"});
        BattleFixture::AddUnitRows(eAvatarType::building,
                                   {.name = "keep", .row = R"({"subType": "zhucheng"})"});
        // One keep is worth 60, the MaxScore of a default level, so destroying a single evil keep
        // wins it.
        AddRows("Spawner", R"([
            {"name": "evilKeep", "avatarNames": "keep", "faction": "evil", "score": 60},
            {"name": "ownKeep", "avatarNames": "keep", "faction": "player", "score": 60}])");
        AddRow("Group", {{"name", "pair"}, {"job1", "bu"}, {"job2", "bu"}});
        AddRow("GroupSet", {{"name", "pairs"}, {"groups", "pair"}});
        AddRow("ChapterAward", {{"name", "wei1"}, {"camp", "wei"}, {"chapterId", 1}});
        Record(eEvent::levelend, results);
    }

    // By default the player attacks, for 100 seconds, an enemy who never gathers enough to send anything.
    static void AddLevel(const std::string& name, Cells cells = {}, Cells enemy = {}) {
        // The caller's cells replace defaults of the same name and leave the others: {{"durTime",
        // 10}} shortens the level to 10 seconds and changes nothing else.
        AddRow("Level",
               {{"name", name},
                {"type", "story"},
                {"camp", "wei"},
                {"chapter", 1},
                {"section", 1},
                {"diff", 1},
                {"durTime", 100},
                {"MaxScore", 60},
                {"playerFightMode", "gong"},
                {"monsterFightMode", "shou"}},
               cells);
        AddEnemy(name, enemy);
    }

    // Joined to its level by `levelName`. `AddLevel` already calls this once, so a test changes
    // the enemy through the `enemy` cells there.
    static void AddEnemy(const std::string& levelName, Cells cells) {
        AddRow("TavrinSpawner",
               {{"levelName", levelName},
                {"monsters", "soldier"},
                {"groupSet", "pairs"},
                {"star", 1},
                {"level", 1},
                {"quality", 1},
                {"1wayRate", 1}},
               cells);
    }

    // Enters the level and lets it run, as the closing of its banner does.
    static void Play(const std::string& name, eInstanceLevelType type = eInstanceLevelType::story) {
        // The order matters: `Init` lays out the lanes, and the panel sets the active component
        // before the level is entered through the system. `Continue` comes last, since the level
        // waits until then.
        Level().Init();
        LevelComponentBase::OpenPanel(type);
        Level().EnterOfflineLevel(type, name);
        Level().Continue();
    }

    // The living units of that row, oldest first.
    static std::vector<AvatarPtr> Living(const std::string& name) {
        // This is a copy of the manager's list, so erasing from it removes no unit from the
        // battle. Dead units are filtered out because they can still be listed.
        std::vector<AvatarPtr> units = AvatarManager::GetInstance().GetAvatarList();
        std::erase_if(units,
                      [&](const AvatarPtr& unit) { return unit->Data()->name() != name || unit->IsDead(); });
        return units;
    }

    static void SetHp(const AvatarPtr& unit, float hp) {
        unit->GetAttrComponent()->SetAttr("hp", hp, eAttributeChangeType::init);
    }
    // Only sets the hit points. Tests let frames pass afterwards, so that the battle can notice
    // the death and count it.
    static void Kill(const AvatarPtr& unit) { SetHp(unit, 0); }

    // The listener keeps a reference to `seen`, which therefore has to live as long as the event
    // can still be sent.
    void Record(eEvent event, std::vector<int>& seen) {
        Messenger::AddListener(event, Callback<int>(this, [&seen](int value) { seen.push_back(value); }));
    }

    static SystemLevel& Level() { return GameManager::LevelSys(); }
    static CombatInstInfo& Battle() { return *CombatInstInfo::self(); }

    // One for each `levelend`.
    std::vector<int> results;
};

}  // namespace Tavrin::test
