/*
 * Covers the records that describe a level: its place among chapters, what it drops, who fights in
 * it and what is said. Each test adds rows to the store and reads them back through the static
 * lookups, several of which gather their rows once and then keep the result. For those, the point
 * at which a row is added relative to the first read decides whether it is seen. Malformed entries
 * are expected to be logged and passed over or replaced by a default, and the remaining ones to
 * work.
 */
#include "battle/units/AvatarInstInfo.h"
#include "battle/units/loot/DropTable.h"
#include "data/DataTest.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/level/LevelStoryInfo.h"
#include "data/records/level/UnifyLevelInfo.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "data/records/spawn/SpawnerWaveInfo.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;
using Placement = SpawnerWaveInfo::Placement;

// Every test starts with one monster, the archer, which has a first and a third skill but no
// second.
class LevelRecordsTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        test::AddEmptyTables();
        AddRow("Monster", {{"name", "archer"},
                           {"scale", 2},
                           {"ai", "march"},
                           {"monsterColor", "255#0#0"},
                           {"skills1", "shoot"},
                           {"skills3", "volley"}});
    }

    // The name spells out the place, so shu1-3/1 is chapter 1, section 3 at difficulty 1, and
    // expectations can be read without looking up the row.
    static void AddStory(const char* camp, int chapter, int section, int diff = 1) {
        AddRow("Level", {{"name", fmt::format("{}{}-{}/{}", camp, chapter, section, diff)},
                         {"type", "story"},
                         {"camp", camp},
                         {"chapter", chapter},
                         {"section", section},
                         {"diff", diff}});
    }
};

// Chapter 2 has only its first section, so it has no last section and is not counted. Chapter 4
// has only a second one and is, which makes two with chapter 1. The sections are added as 3, 1, 2
// to show that first and last go by number and not by row.
TEST_F(LevelRecordsTest, AChapterCountsOnlyWithASecondSection) {
    for (const int section : {3, 1, 2}) AddStory("shu", 1, section);
    AddStory("shu", 2, 1);
    AddStory("shu", 4, 2);
    AddStory("shu", 1, 2, 2);
    AddStory("wei", 1, 2, 2);
    AddText("StoryChapter.shu.1", "Red Cliffs");
    AddText("StoryChapter.wei.1", "Red Cliffs");

    EXPECT_EQ(LevelInfo::GetFirstSection(ECampType::shu, eDiff::normal, 1)->name(), "shu1-1/1");
    EXPECT_EQ(LevelInfo::GetLastSection(ECampType::shu, 1, eDiff::normal)->name(), "shu1-3/1");
    EXPECT_EQ(LevelInfo::GetLastSection(ECampType::shu, 2, eDiff::normal), nullptr);
    EXPECT_EQ(LevelInfo::GetChapterCount(ECampType::shu, eDiff::normal), 2);
    // Both camps give their chapter the same title, so they share one entry. The last field fits
    // the normal difficulty, not the hard one asked for: shu has three normal sections and wei
    // none.
    EXPECT_THAT(
        LevelInfo::GetFreeLevels(eDiff::hard).at("Red Cliffs"),
        ElementsAre(testing::FieldsAre(ECampType::wei, 1, 0), testing::FieldsAre(ECampType::shu, 1, 3)));
    // No chapter of wu bears that title, which is answered with 0.
    EXPECT_EQ(LevelInfo::GetFreeChapterId(eDiff::hard, "Red Cliffs", ECampType::wu), 0);
}

// An empty result is not kept, so the level added after the first read is still found. Once there
// is a chapter the lists stay as they are, and the second section goes unseen.
TEST_F(LevelRecordsTest, StoryChaptersAreSortedOnceThereAreAny) {
    EXPECT_THAT(LevelInfo::GetSections("shu", eDiff::normal, 1), IsEmpty());
    AddStory("shu", 1, 1);
    EXPECT_THAT(Names(LevelInfo::GetSections("shu", eDiff::normal, 1)), ElementsAre("shu1-1/1"));
    AddStory("shu", 1, 2);
    EXPECT_THAT(Names(LevelInfo::GetSections("shu", eDiff::normal, 1)), ElementsAre("shu1-1/1"));
}

// The list depends on both stances: gong against shou falls under gong, while shou against shou
// falls under tuxi. The misspelt "Gong" ends up in no list, not even the one for invalid.
TEST_F(LevelRecordsTest, ChallengesAreListedByStanceAndSection) {
    const auto add = [](const char* name, int section, const char* player, const char* enemy) {
        AddRow("Level", {{"name", name},
                         {"type", "challenge"},
                         {"section", section},
                         {"playerFightMode", player},
                         {"monsterFightMode", enemy}});
    };
    add("late", 2, "gong", "shou");
    add("early", 1, "gong", "shou");
    add("raid", 1, "shou", "shou");
    add("typo", 1, "Gong", "shou");
    EXPECT_THAT(Names(LevelInfo::GetChallengeLevels(LevelInfo::eFightMode::gong)),
                ElementsAre("early", "late"));
    EXPECT_THAT(Names(LevelInfo::GetChallengeLevels(LevelInfo::eFightMode::tuxi)), ElementsAre("raid"));
    EXPECT_THAT(LevelInfo::GetChallengeLevels(LevelInfo::eFightMode::invalid), IsEmpty());
}

// Of the two levels with the same drop table only the story level becomes a source; the endless
// one does not. What is listed under items100rate and treasures gets sources, but "rare" under
// items gets none.
TEST_F(LevelRecordsTest, DropTablesMakeLevelsSources) {
    AddRow("DropTable", {{"name", "loot"},
                         {"items100rate", "jinbi|10_10#wine|2_5"},
                         {"items", "rare|1_1-1"},
                         {"treasures", "fan|1_1-0"}});
    AddRows("Level",
            R"([{"name": "a", "type": "story", "camp": "wei", "chapter": 2, "diff": 2, "locName": "a",
                          "normalDrop": "loot"}, {"name": "b", "type": "endless", "normalDrop": "loot"}])");
    // The second call must add nothing, or level a would be listed twice.
    LevelInfo::ParaseSourceFromDropTables();
    LevelInfo::ParaseSourceFromDropTables();
    ASSERT_THAT(Names(LevelInfo::GetTreasureSources("fan")), ElementsAre("a"));
    EXPECT_THAT(LevelInfo::GetItemSources("rare"), IsEmpty());
    // The difficulty is set off in the language's own brackets.
    AddRows("Localization", R"([{"name": "UI.item.storySource", "chs": "{0}-{1}（{2}）"}])");
    LocalizationInfo::SetLanguage(eLocalLanguage::chs);
    // Each part without a text shows its key behind "empty:", which lets the test see which keys
    // were asked for: the chapter by camp and number, the level's locName and the difficulty,
    // where 2 is hard.
    EXPECT_EQ(LevelInfo::GetLevelNameForSource(*LevelInfo::GetItemSources("wine").at(0)),
              "empty:StoryChapter.wei.2-empty:a（empty:UI.diff.hard）");

    DropTableInfo::Counts items, treasures, exclusives;
    // The count taken is the one after the underscore, so wine, given as 2_5, has 5.
    DropTableInfo::DropTableParseItems("loot", items, treasures, exclusives);
    EXPECT_THAT(items, ElementsAre(Pair("jinbi", 10), Pair("wine", 5)));
    // The same maps are passed again, and jinbi is still 10, not 20: a drop starts from empty
    // counts. Naming two tables in one call does add them up, as the next check shows.
    DropTableInfo::RealDrop("loot", items, treasures, exclusives);
    EXPECT_EQ(items.at("jinbi"), 10);
    EXPECT_EQ(DropTableInfo::RealDrop("loot", "loot").at("jinbi"), 20);
}

// Until some level yields an item, each scan looks again, and each one starts from nothing.
TEST_F(LevelRecordsTest, ItemSourcesAreScannedAgainWhileNoLevelYieldsAnItem) {
    // This table yields a treasure but no item, so the first scan leaves the item sources empty
    // and the next call scans again.
    AddRow("DropTable", {{"name", "relic"}, {"treasures", "fan|1_1-0"}});
    AddRow("Level", {{"name", "a"}, {"type", "story"}, {"normalDrop", "relic"}});
    LevelInfo::ParaseSourceFromDropTables();
    EXPECT_THAT(LevelInfo::GetItemSources("wine"), IsEmpty());
    EXPECT_THAT(LevelInfo::GetExclusiveSources("wine"), IsEmpty());

    AddRow("DropTable", {{"name", "cellar"}, {"items100rate", "wine|2_5"}});
    AddRow("Level", {{"name", "b"}, {"type", "challenge"}, {"normalDrop", "cellar"}});
    LevelInfo::ParaseSourceFromDropTables();
    EXPECT_THAT(Names(LevelInfo::GetItemSources("wine")), ElementsAre("b"));
    // Both scans came across level a, and it is still listed once.
    EXPECT_THAT(Names(LevelInfo::GetTreasureSources("fan")), ElementsAre("a"));
}

// On a unify level the row for the current difficulty and stage replaces both the level's own drop
// and the spawner's strength: "stage" instead of "own", and 5 stars instead of 1. Where a stage
// has two rows, the first one holds.
TEST_F(LevelRecordsTest, TheUnifyStageDecidesDropAndStrength) {
    AddRow("Level", {{"name", "u"}, {"type", "unify"}, {"normalDrop", "own"}});
    AddRow("TavrinSpawner", {{"levelName", "u"}, {"star", 1}, {"level", 1}, {"quality", 1}});
    AddRows("UnifyLevel",
            R"([{"diff": 1, "stage": 2, "normalDrop": "stage", "star": 5, "level": 9, "quality": 2},
                              {"diff": 1, "stage": 2, "normalDrop": "repeat"}])");
    SystemLevelInfo::self().SetCurInstLevelType(eInstanceLevelType::unify);
    SystemLevelInfo::self().UnifyStage = 2;
    const auto level = LevelInfo::datasByName()["u"];
    const auto spawner = TavrinSpawnerInfo::getInfoByLevelName("u");
    EXPECT_EQ(level->normalDrop(), "stage");
    EXPECT_EQ(spawner->getAvatarInstInfo(1, "archer", false)->star, 5);

    // A stage without a row gives an empty drop and not the level's "own", while the strength goes
    // back to the spawner's 1 star. Each of the two reads logs an error.
    SystemLevelInfo::self().UnifyStage = 3;
    EXPECT_EQ(level->normalDrop(), "");
    EXPECT_EQ(spawner->getAvatarInstInfo(1, "archer", false)->star, 1);
    EXPECT_EQ(TakeErrors().size(), 2u);
    AddRow("UnifyLevel", {{"diff", 1}, {"stage", 3}, {"normalDrop", "late"}});
    EXPECT_EQ(UnifyLevelInfo::getInfo(eDiff::normal, 3), nullptr) << "the stages are gathered once";
}

// "2~4" gives 2 or 3 but never 4.
TEST_F(LevelRecordsTest, StrengthRangesExcludeTheirTop) {
    AddRow("TavrinSpawner",
           {{"name", "row"}, {"levelName", "a"}, {"star", "2~4"}, {"level", "3~3"}, {"quality", 1}});
    AddRow("TavrinSpawner",
           {{"name", "bad"}, {"levelName", "b"}, {"star", 0}, {"level", "2~3~4"}, {"quality", 1}});
    const auto spawner = TavrinSpawnerInfo::getInfoByLevelName("a");
    std::set<int> stars;
    // The value is drawn anew at each call. If both are equally likely, fifty draws miss one of
    // them about once in 2^49 runs, so the exact match below is dependable.
    for (int i = 0; i < 50; ++i) stars.insert(spawner->getAvatarInstInfo(1, "archer", false)->star);
    EXPECT_THAT(stars, ElementsAre(2, 3));
    // At quality 1 the archer has only its first skill; the third one comes with the stronger
    // archer in the enemy list test.
    EXPECT_THAT(*spawner->getAvatarInstInfo(1, "archer", true)->skills, ElementsAre(Pair("shoot", 5)));

    // A monster without a row gives null, so callers have to check the result.
    EXPECT_EQ(spawner->getAvatarInstInfo(1, "ghost", true), nullptr);
    // Three numbers make no range; the level falls back to 1, and the error names the row.
    EXPECT_EQ(TavrinSpawnerInfo::getInfoByLevelName("b")->getAvatarInstInfo(1, "archer", true)->level, 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("No monsterInfo found:ghost", "TavrinSpawner level set incorrect : bad"));
}

// Entries are parted by # and read name, time, lane, while a Placement holds the lane first.
// "short|1" has too few parts and the gap between the two # is empty, which makes the two errors;
// "long" has a part too many and is still taken.
TEST_F(LevelRecordsTest, WavesKeepTheirRandomLanesAndSkipMalformedEntries) {
    AddRow("SpawnerWave", {{"level", "a"}, {"wave", 1}, {"spawners", "x|0.5|3#short|1##long|1|2|3#x|0.8|0"}});
    const auto placements = SpawnerWaveInfo::GetSpawnerWaveInfo("a", 1)->spawners();
    EXPECT_THAT(placements.Keys(), ElementsAre("x", "long"));
    // Lane 0 stands for a random one, here 1 or 2.
    EXPECT_THAT(placements.at("x"),
                ElementsAre(Placement{3, 0.5f}, testing::AnyOf(Placement{1, 0.8f}, Placement{2, 0.8f})));
    // A second read must give the same lanes, so the draw is made once and kept.
    EXPECT_EQ(SpawnerWaveInfo::GetSpawnerWaveInfo("a", 1)->spawners().at("x"), placements.at("x"));
    EXPECT_FALSE(SpawnerWaveInfo::hasBoss("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("spawners error.", "spawners error."));
}

// The archer is named by three spawners and again by the TavrinSpawner row, but takes one entry,
// at the place where it first came up. The rider is likewise both in monsters and in heros. The
// ghost has no monster row and is logged and left out; "none" has no spawner row and is left out
// without a word.
TEST_F(LevelRecordsTest, TheEnemyListKeepsTheStrongestOfEachName) {
    AddRows("Monster", R"([{"name": "rider"}, {"name": "general"}])");
    AddRows("Spawner", R"([{"name": "s1", "avatarNames": "archer", "avatarQualitys": 3, "avatarStars": 1},
                           {"name": "s2", "avatarNames": "archer", "avatarQualitys": 3, "avatarStars": 2, "boss": 1},
                           {"name": "s3", "avatarNames": "archer", "avatarQualitys": 2, "avatarStars": 7},
                           {"name": "s4", "avatarNames": "ghost"}])");
    AddRow("SpawnerWave", {{"level", "a"}, {"spawners", "s1|0|1#s2|0|1#s3|0|1#s4|0|1#none|0|1"}});
    // The two lists are parted differently, monsters by # and heros by an underscore. The doubled
    // # adds no enemy and no error.
    AddRow("TavrinSpawner", {{"levelName", "a"},
                             {"monsters", "rider##archer"},
                             {"heros", "general_rider"},
                             {"star", 0},
                             {"level", 1},
                             {"quality", 5}});
    AddRow("Level", {{"name", "a"}});

    const auto level = LevelInfo::datasByName()["a"];
    const LevelInfo::Enemies enemies = level->GetMonsters();
    EXPECT_THAT(TakeErrors(), ElementsAre("no avatar info for : ghost"));
    ASSERT_THAT(enemies.Keys(), ElementsAre("archer", "rider", "general"));
    // The reference points at what the map holds, so the map is kept in a local for as long as the
    // archer is read.
    const AvatarInstInfo& archer = *enemies.at("archer");
    EXPECT_THAT(*archer.skills, ElementsAre(Pair("shoot", 3), Pair("volley", 3)));
    EXPECT_EQ(std::tuple(archer.level, archer.scale, archer.ai, archer.color.g),
              std::tuple(1, 2.0f, "march", 0.0f));
    // One spawner marked as boss, s2, is enough.
    EXPECT_TRUE(level->hasBoss());
}

// The value 1 puts a dialogue at the start and 2 at the end. The two sides are separate, so both
// can use dialogId 1, but within one side the first row of an id stays and "repeat" is lost. A
// level without dialogues gives an empty map.
TEST_F(LevelRecordsTest, DialoguesSplitIntoStartAndEnd) {
    AddRows("LevelStory", R"([{"levelName": "a", "levelStartOrEnd": 1, "dialogId": 1, "name": "first"},
                              {"levelName": "a", "levelStartOrEnd": 1, "dialogId": 1, "name": "repeat"},
                              {"levelName": "a", "levelStartOrEnd": 2, "dialogId": 1, "name": "last"}])");
    EXPECT_THAT(Names(LevelStoryInfo::getStoryForStart("a").Values()), ElementsAre("first"));
    EXPECT_THAT(Names(LevelStoryInfo::getStoryForEnd("a").Values()), ElementsAre("last"));
    EXPECT_TRUE(LevelStoryInfo::getStoryForEnd("b").empty());
}

}  // namespace
}  // namespace Tavrin
