/*
 * Fills the small set of game tables and new-save defaults that the save tests count on. SmallGame
 * prepares everything in memory and leaves the save closed, so a test can still change config;
 * OpenGame then opens it, which seeds it from these values. Tables and texts have to be in place
 * before that, because seeding looks up cards and deck names. Changing a row here can change
 * numbers expected in the tests.
 */
#include "player/SmallGame.h"

#include "systems/progress/StatisticsMgr.h"

namespace Tavrin::test {
namespace {

void AddCards() {
    AddRows("Hero", R"([
        {"name": "machao", "subType": "yx", "camp": "shu", "job": "qi", "quality": 4, "fei": 3},
        {"name": "caocao", "subType": "yx", "camp": "wei", "job": "wen", "quality": 5, "fei": 4},
        {"name": "dianwei", "subType": "yx", "camp": "wei", "job": "bu", "quality": 3, "fei": 2},
        {"name": "lvbu", "subType": "yx", "camp": "qun", "job": "qi", "quality": 5, "fei": 5},
        {"name": "catapult", "subType": "gq", "job": "qixie", "quality": 2, "fei": 2}])");
    // Among these cards the row fits machao alone, the one yx hero of quality 4. The default 1000
    // jinbi and 2 soul cover it exactly once, as no soul is left.
    AddRows("HeroRankUp", R"([
        {"subType": "yx", "quality": 4, "star": 1, "item1": "jinbi", "count1": 300, "item2": "soul", "count2": 2}])");
    for (int level = 1; level <= 50; ++level)
        AddRow("HeroLevelUp", {{"level", level}, {"needExp", 100 * level}});
    AddRows("HeroAttr", R"([{"name": "machao", "atk": "20"}])");
}

void AddItems() {
    AddRows("Item", R"([{"name": "jinbi", "type": "other"}, {"name": "baozi", "type": "other"},
                        {"name": "soul", "type": "other"}, {"name": "xilianshi", "type": "other"}])");
    AddRows("Treasure", R"([{"name": "redHare", "reqHeroJob": "qi", "extraFunction": "feiCost|-1"},
                            {"name": "scroll", "extraFunction": "skillLevel|2", "skills": "insight"}])");
    AddRows("Equipment", R"([{"name": "spear", "type": "equip"}, {"name": "iron", "type": "equip"},
                             {"name": "tigerSpear", "type": "exclusive", "skills": "charge"}])");
    AddRows("EquipPath", R"([{"name": "machao", "wHand": "spear", "gHand": "tigerSpear"}])");
    AddRows("EquipNeed", R"([{"name": "tigerSpear", "item1": "iron", "count1": 2}])");
    AddRows("EquipAttr", R"([{"name": "spear", "atk": "5"}, {"name": "tigerSpear", "atk": "40"}])");
    // Makes nine names, from dianwei1 to caocao3. hero is a std::string because two plain
    // character pointers could not be joined with +.
    for (const std::string hero : {"dianwei", "machao", "caocao"}) {
        for (const char* piece : {"1", "2", "3"}) {
            AddRow("Equipment", {{"name", hero + piece}, {"type", "exclusive"}, {"reqHero", hero}});
        }
    }
}

void AddLevels() {
    AddRows("Level", R"([
        {"name": "wei1", "type": "story", "camp": "wei", "diff": 1, "chapter": 1, "section": 1, "cooldown": 45},
        {"name": "wei2", "type": "story", "camp": "wei", "diff": 1, "chapter": 1, "section": 2, "preLevel": "wei1"},
        {"name": "hold", "type": "challenge", "diff": 1, "section": 1, "playerFightMode": "shou", "monsterFightMode": "gong"},
        {"name": "rush", "type": "challenge", "diff": 1, "section": 1, "playerFightMode": "shou", "monsterFightMode": "shou"}])");
    // Added from 10 down to 1, so table order is not section order. Name order is no help either,
    // as "unify10" sorts before "unify2".
    for (int section = 10; section >= 1; --section) {
        AddRow("Level", {{"name", "unify" + std::to_string(section)},
                         {"type", "unify"},
                         {"camp", "all"},
                         {"diff", 1},
                         {"chapter", 1},
                         {"section", section}});
    }
    AddRows("ChapterAward", R"([{"name": "weiBoxes", "camp": "wei", "chapterId": 1},
                                {"name": "unifyBoxes", "camp": "all", "chapterId": 1, "diff1_award1": "box"}])");
    AddRows("DropTable", R"([{"name": "box", "exclusives": "tigerSpear|1_2-10000"}])");
}

}  // namespace

void SmallGame::SetUp() {
    AccountFixture::SetUp();
    AddCards();
    AddItems();
    AddLevels();
    // These become the names of the seeded decks, by which tests find them, so they must be set
    // before the save opens.
    AddText("UI.CardGroup.Wei.Default", "Wei deck");
    AddText("UI.CardGroup.Shu.Default", "Shu deck");
    // "nobody" has no card on purpose: seeding has to pass over it. catapult comes first to show
    // that deck order does not simply follow this list.
    config.Set("defaultHero", base::Json::Array({"catapult", "machao", "nobody", "caocao"}))
        .Set("defaultItem", base::Json::Parse(R"([{"soul": 2}, {"iron": 3}])"))
        .Set("defaultTreasure", base::Json::Array({"redHare"}))
        .Set("defaultJinbi", 1000)
        .Set("defaultBaozi", 10);
    StatisticsMgr::inst();
}

// A failed ASSERT here keeps the test body from running, but returns from this function alone: a
// derived SetUp that called it carries on.
void OpenGame::SetUp() {
    SmallGame::SetUp();
    ASSERT_TRUE(OpenSave());
}

}  // namespace Tavrin::test
