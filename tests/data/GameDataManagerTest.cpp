/*
 * Drives GameDataManager, which keeps its tables as parsed JSON rows and answers through getters.
 * The first test goes the whole way from resource texts through LoadAll to the finish event; the
 * others put rows straight into a table with Add and question the getters. Much of what is pinned
 * concerns missing, repeated or malformed rows, where the getters differ in what they return and
 * in whether they log.
 */
#include <gmock/gmock.h>

#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/EngineTest.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointee;

// The tests reach the manager through GetInstance and count on its tables being empty at the
// start; one of them checks what the getters say in that state.
class GameDataManagerTest : public engine::EngineTest {
protected:
    static GameDataManager& Data() { return GameDataManager::GetInstance(); }

    static void Add(const std::string& table, std::string_view rows) {
        Data().AddToConfigTable(table, GameDataManager::ParseData(rows));
    }
};

// Each kind of config file gets an empty list except Vip, which stays missing. The texts for NPC
// and SpiritFormula are given afterwards so that they take the place of the empty ones.
TEST_F(GameDataManagerTest, LoadingFinishesOnceThoughAFileIsMissing) {
    for (const auto kind : base::EnumValues<GameDataManager::eConfigFile>()) {
        const std::string name = base::EnumName(kind);
        if (name != "Vip") engine::Resources::AddText("ConfigFiles/" + name, "[]");
    }
    engine::Resources::AddText("ConfigFiles/NPC", R"([{"id": 4, "name": "关羽"}])");
    engine::Resources::AddText("ConfigFiles/SpiritFormula", R"([
        {"id": 1, "spirit1Name": "a", "spirit3Name": "b"}, {"id": 2, "spirit1Name": "b"}])");
    int finishes = 0;
    Messenger::AddListener(Messenger::eEvent::dataloadfinish, Callback<>([&] { ++finishes; }));

    // LoadAll only starts the work; the steps that follow carry it to its end.
    Data().LoadAll();
    EXPECT_FALSE(Data().LoadFinish());
    Step(3);

    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("error : load config file failed : Vip"));
    // U+5173 and U+7FBD, each folded into an accumulator of its own, worked out apart from the game.
    EXPECT_EQ(Data().GetNPCData(4)["nameHash"].AsInt(), -1256740786);
    // A spirit counts in whichever slot it stands: "b" is third in formula 1 and first in formula
    // 2. The list of names passes over the slot that formula 1 leaves out.
    EXPECT_THAT(Data().GetSpiritFormulaList("b"), Pointee(ElementsAre(1, 2)));
    EXPECT_THAT(Data().GetSpiritFormulaNameList(1), Pointee(ElementsAre("a", "b")));
}

// What "nothing" looks like depends on the getter: an empty value, -1, 0 or an empty text. Of
// those called here, only the revive cost and the energy data log an error.
TEST_F(GameDataManagerTest, BeforeAnyLoadGettersAnswerAsForAMissingRow) {
    EXPECT_FALSE(Data().GetItemData("sword"));
    EXPECT_EQ(Data().GetAvatarID("guard", eAvatarType::monster), -1);
    EXPECT_EQ(Data().GetSettingValueByGroupKey("FEValue.coef", "keCoef"), 0);
    EXPECT_EQ(Data().GetIllegalTextPattern(), "");
    EXPECT_FALSE(Data().GetGuideSceneData());
    EXPECT_EQ(Data().GetReviveCost(1), 0);
    EXPECT_FALSE(Data().GetEnergyData());
    EXPECT_THAT(TakeErrors(), ElementsAre("No data to get revive fee : 1", "No energy data."));
}

// A repeated name is reported once for its table and can then no longer be looked up directly.
// GetItemData still finds the first row, with id 1, by scanning, and ids keep working.
TEST_F(GameDataManagerTest, ARepeatedNameLeavesOnlyTheGettersThatScan) {
    const char* rows = R"([{"id": 1, "name": "Boss"}, {"id": 2, "name": "Boss"}])";
    Add("Item", rows);
    Add("Divine", rows);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key is Item"), HasSubstr("Key is Divine")));
    EXPECT_EQ(Data().GetItemData("Boss")["id"].AsInt(), 1);
    EXPECT_TRUE(Data().GetItemData(2));
    // This getter does not fall back to a scan, so it finds neither row.
    EXPECT_FALSE(Data().GetDivineDataByName("Boss"));
}

// Leading zeros do not make the number octal: "007" finds id 7, and "008" is read as 8, which
// merely has no row. A text that is no number is quoted in the warning as it stands.
TEST_F(GameDataManagerTest, ASpiritIdTextIsReadAsADecimalNumber) {
    Add("Spirit", R"([{"id": 7, "name": "wolf"}])");
    DebugManager::switches().enableLogWarning = true;
    std::vector<std::string> warnings;
    engine::Log::Listen({this, [&](const engine::LogEntry& entry) { warnings.push_back(entry.message); }});
    EXPECT_EQ(Data().GetSpiritDataById("007")["name"].AsString(), "wolf");
    EXPECT_FALSE(Data().GetSpiritDataById("008"));
    EXPECT_FALSE(Data().GetSpiritDataById("wolf"));
    EXPECT_THAT(warnings, ElementsAre("No Spirit data : id 8", "No Spirit data : id wolf"));
}

// The row found by type and level gives 100 and the one named by attrAddId adds 20. The sum must
// not be written back, or the shared row would grow with each call; the second check sees to that.
TEST_F(GameDataManagerTest, NpcAttributesAreSummedIntoACopy) {
    Add("NPCAttr", R"([{"type": 2, "level": 10, "hpMax": 100}])");
    Add("NPCAttrAdd", R"([{"id": 5, "hpMax": 20}])");
    const auto npc = base::Json::Object({{"attrAddId", 5}});
    EXPECT_EQ(Data().GetAvatarAttrData(eAvatarType::trap, 2, 10, npc)["hpMax"].AsInt(), 120);
    EXPECT_EQ(Data().GetNPCAttrData(2, 10)["hpMax"].AsInt(), 100);

    // Without a row the answer holds nothing, and takes nothing in.
    base::Json missing = Data().GetNPCAttrInLevel(2, 11, npc);
    missing.Set("hpMax", 1);
    EXPECT_FALSE(missing.IsObject() || missing.IsArray());
    EXPECT_FALSE(missing["hpMax"]);
}

// "101##102" lists two levels, so level 102 gets 3. Level 103 is in no list and falls back to the
// quality rows, where the first one wins: 1.5, although a row with the requested diff of 2
// follows. With true as the last argument there is no fallback, and the answer is 0.
TEST_F(GameDataManagerTest, AnElementCoefficientComesFromTheLevelElseTheFirstQualityRow) {
    Add("FECoef", R"([{"avatarType": "hero", "relation": "ke", "levelId": "101##102", "value": 3},
                      {"avatarType": "hero", "relation": "ke", "quality": "q", "diff": 1, "value": 1.5},
                      {"avatarType": "hero", "relation": "ke", "quality": "q", "diff": 2, "value": 2}])");
    EXPECT_EQ(Data().GetFECoef("hero", "ke", 102, "q", 2, true), 3);
    EXPECT_EQ(Data().GetFECoef("hero", "ke", 103, "q", 2, false), 1.5f);
    EXPECT_EQ(Data().GetFECoef("hero", "ke", 103, "q", 2, true), 0);
}

// The map goes from difficulty to chapter to section to level id. Row 2 repeats a section, so id 1
// stays. Row 3 has section 0, which leaves chapter 2 present but empty, and row 4 is of another
// type, which leaves difficulty 3 empty.
TEST_F(GameDataManagerTest, TheChapterMapSkipsBadRows) {
    Add("Level", R"([{"id": 1, "type": "story", "diff": 1, "chapter": 1, "section": 4},
                     {"id": 2, "type": "story", "diff": 1, "chapter": 1, "section": 4},
                     {"id": 3, "type": "story", "diff": 1, "chapter": 2, "section": 0},
                     {"id": 4, "type": "free", "diff": 3, "chapter": 1, "section": 1}])");
    const GameDataManager::ChapterMap expected = {{1, {{1, {{4, 1}}}, {2, {}}}}, {3, {}}};
    EXPECT_EQ(Data().GetChapterAndLevel(eInstanceLevelType::story), expected);
}

// Past the end of its table a revive keeps costing the last price, 20, while a story reset costs
// 0. The moon level cooldown takes the cost of its highest count, 30, even though that row comes
// first.
TEST_F(GameDataManagerTest, CostsBeyondTheirTablesFollowTheirOwnRules) {
    Add("LevelRevive", R"([{"times": 1, "cost": 10}, {"times": 2, "cost": 20}])");
    Add("LevelResetCost",
        R"([{"storyLevelTimes": 1, "storyLevelCost": 5, "moonLevelCDTimes": 3, "moonLevelCDCost": 30},
                              {"moonLevelCDTimes": 2, "moonLevelCDCost": 20}])");
    EXPECT_EQ(Data().GetReviveCost(5), 20);
    EXPECT_EQ(Data().GetStoryLevelResetCost(1), 5);
    EXPECT_EQ(Data().GetStoryLevelResetCost(7), 0);
    EXPECT_EQ(Data().GetMoonLevelResetCDCost(2), 20);
    EXPECT_EQ(Data().GetMoonLevelResetCDCost(7), 30);
}

// Spawner a stands twice in wave 2 but gives one archer there; wave 1 lists it anew. Waves come in
// row order, not by number, whereas the drop table is that of the highest wave number.
TEST_F(GameDataManagerTest, WavesListTheUnitOfEachDistinctSpawner) {
    Add("SpawnerWave", R"([{"level": "l", "wave": 2, "spawners": "a|1,a|2,b|1", "dropTable": "last"},
                           {"level": "l", "wave": 1, "spawners": "a|1"}])");
    Add("Spawner", R"([{"name": "a", "avatar": "archer"}, {"name": "b", "avatar": "rider"}])");
    EXPECT_THAT(Data().GetSpawnerAvatarNames("l"), ElementsAre("archer", "rider", "archer"));
    EXPECT_EQ(Data().GetSpawnerMaxWaveDropTableFELevel("l"), "last");
}

}  // namespace
}  // namespace Tavrin
