/*
 * Works the story and endless level screens by the pointer and checks them against the player's
 * records. SetUp fills the tables with two camps, their chained sections, a drop and enough heroes
 * for a formation. A test then sets stars, items and formations straight in the records, shows a
 * screen and reads its labels, sprites and the list of open panels. Where records change under an
 * open screen that has to redraw, the test notifies it, refreshes it or shows it again before it
 * looks.
 */
#include <fmt/core.h>

#include "MenuFixture.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "engine/render/Art.h"
#include "engine/time/Time.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/EndlessLevelPanel.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/battle/levels/StoryLevelPanel.h"

namespace Tavrin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kStory = eInstanceLevelType::story;

// Shu's first chapter has three sections, "shu1" to "shu3", and Wei's has two.
class LevelScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AddChapter("shu", 3);
        AddChapter("wei", 2);
        // The sections name this drop as their normalDrop, and it leads to the hero "prize", whose
        // icon is "machao". The test of the boxes follows this chain to the picture on the
        // chapter's button.
        AddRow("DropTable", {{"name", "spoils"}, {"hero", "prize"}, {"items100rate", "jinbi|5_6"}});
        AddRow("Hero", {{"name", "prize"}, {"icon", "machao"}, {"quality", 1}});
        // Only the row is added, and the save holds none of it, so Wei starts locked until a test
        // sets a count.
        AddRow("Item", {{"name", "weimap"}, {"subType", "map"}});
        // AddFormation takes its cards from these rows, "card0" onwards, so it must not be asked
        // for more than GroupCardsCountMin of them.
        for (int i = 0; i < HeroGroupInstInfo::GroupCardsCountMin; ++i)
            AddRow("Hero", {{"name", fmt::format("card{}", i)}});
    }

    // Adds chapter 1 of a camp, with its sections chained by preLevel: for "shu" and 3 these are
    // "shu1" with no predecessor, "shu2" after "shu1" and "shu3" after "shu2". Names hold no
    // chapter number, so a second call for the same camp would repeat them.
    static void AddChapter(const std::string& camp, int sections) {
        AddRow("ChapterAward", {{"name", camp + "_chapter1"}, {"camp", camp}, {"chapterId", 1}});
        for (int section = 1; section <= sections; ++section) {
            // Later tests count on some of these values: a cooldown of 25 minutes, and the map
            // "peach", whose field sprite is "field_peach".
            AddRow("Level", {{"name", camp + std::to_string(section)},
                             {"preLevel", section > 1 ? camp + std::to_string(section - 1) : ""},
                             {"type", "story"},
                             {"camp", camp},
                             {"chapter", 1},
                             {"section", section},
                             {"diff", 1},
                             {"cooldown", 25},
                             {"mapName", "peach"},
                             {"playerFightMode", "gong"},
                             {"monsterFightMode", "shou"},
                             {"normalDrop", "spoils"}});
        }
    }

    // Formations share their heroes: each takes "card0", "card1" and so on, and a hero is added to
    // the save only by the first formation that needs it. The group is returned so that a test can
    // compare or delete it.
    static std::shared_ptr<HeroGroupInstInfo> AddFormation(const std::string& name, ECampType camp,
                                                           int cards = 6) {
        const auto group = HeroGroupInstInfo::AddNewGroup(name, camp);
        for (int i = 0; i < cards; ++i) {
            const std::string card = fmt::format("card{}", i);
            if (!HeroInstInfo::HasHero(card)) HeroInstInfo::AddNew(card, true);
            group->AddCard(HeroInstInfo::byName(card));
        }
        return group;
    }

    static std::shared_ptr<LevelInfo> Level(std::string_view name) { return LevelInfo::datasByName()[name]; }
    // Writes the stars into the record without a battle. This also starts the section's cooldown,
    // which the tests of price and start rely on.
    static void Win(std::string_view name, int stars) {
        LevelInstInfo::SetLevelStar(Level(name), stars, kStory);
    }
    // Reads the panel's single instance, so StoryLevelPanel must have been shown before.
    static std::string Selected() { return StoryLevelPanel::Inst()->curLevelInfo()->name(); }
};

TEST_F(LevelScreenTest, CampWithoutItsMapOpensTheShopOverTheMap) {
    // The save lacks Wei's map, so the shop opens on top, and the story screen beneath it shows
    // the lock in place of the sections.
    StoryLevelPanel::Show(Level("wei1"));
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(StoryLevel, Shop));
    EXPECT_TRUE(Shows("WeiLock"));
    EXPECT_FALSE(Shows("section"));

    ItemInstInfo::SetCount("weimap", 1, false);
    // Brings the new count to the open screen; no frame runs between this and the checks. The map
    // frees Wei alone, and Wu keeps its lock.
    Tables::pushNotify();
    EXPECT_FALSE(Shows("WeiLock"));
    EXPECT_TRUE(Shows("WuLock"));
}

TEST_F(LevelScreenTest, ReturnMovesOnOnlyAfterAWinAndNeverPastTheEnd) {
    // A win at "shu1" moves on to "shu2", no win at "shu2" stays there, and a win at "shu3" stays
    // because the chapter ends with it.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"shu1", true, "shu2"}, {"shu2", false, "shu2"}, {"shu3", true, "shu3"}};
    for (const auto& [played, won, selected] : cases) {
        StoryLevelPanel::Show(Level(played));
        // Set after Show and used up by the return home: it has to be false again afterwards, or
        // the next return would move on without a win.
        GameManager::LevelSys().Go2NextStage = won;
        UIManager::back2Home();
        EXPECT_EQ(Selected(), selected);
        EXPECT_FALSE(GameManager::LevelSys().Go2NextStage);
    }
}

TEST_F(LevelScreenTest, RememberedSectionThatAChapterLacksGivesWayToItsFirst) {
    // Without the map the way into Wei would end in the shop.
    ItemInstInfo::SetCount("weimap", 1, false);
    StoryLevelPanel::Show(Level("shu3"));
    // The clicks lead out of Shu and into Wei's chapter while section 3 is still the remembered
    // one. Wei has only two sections, so the choice falls to "wei1", not to the nearest, "wei2".
    for (const char* button : {"back", "back", "WeiBtn", "BG/menu/Chapter1Btn", "back"}) Click(button);
    EXPECT_EQ(Selected(), "wei1");
    EXPECT_TRUE(Shows("sectionGrid/Item0000/sprSelected"));
}

// Nothing has been won, so "shu2", in the second cell, is locked behind "shu1". Only its
// background turns grey; the sign of its fight mode must stay readable.
TEST_F(LevelScreenTest, ALockedSectionGreysItsBackgroundAndKeepsItsModeInColour) {
    StoryLevelPanel::Show(Level("shu1"));
    const auto gray = [&](const std::string& path) {
        return Node(path)->GetComponent<kit::Sprite>()->Gray();
    };
    EXPECT_FALSE(gray("sectionGrid/Item0000/sprSectionBG"));
    EXPECT_TRUE(gray("sectionGrid/Item0001/sprSectionBG"));
    EXPECT_FALSE(gray("sectionGrid/Item0001/sprSectionType"));
}

// Its battle then opens without a pause for the field to be drawn.
TEST_F(LevelScreenTest, AChosenSectionHasItsFieldDrawnAhead) {
    // Empties the list of what the set-up has already asked for, so that the second call returns
    // only what showing the section adds.
    engine::Texture::TakeForeseen();
    StoryLevelPanel::Show(Level("shu2"));
    // "shu2" is still locked here, and its field is asked for all the same: choosing the section
    // is enough.
    EXPECT_THAT(engine::Texture::TakeForeseen(), Contains(engine::Art::FindSprite("field_peach")));
}

TEST_F(LevelScreenTest, BoxesOpenWithStarsAndAPerfectChapterIsSealed) {
    using enum AwardInstInfo::eAwardState;
    const auto boxes = ChapterAwardInfo::getAwardInfo("shu", 1);
    const auto story = AwardInstInfo::eAwardType::story;
    const auto normal = LevelInfo::eDiff::normal;
    // Three stars and two make 5 of the 9 that three sections can give. The second box needs 6, so
    // it stays shut while the first can be opened.
    Win("shu1", 3);
    Win("shu2", 2);
    StoryLevelPanel::Show(Level("shu1"));
    EXPECT_EQ(Text("starsLab"), "5/9");
    EXPECT_EQ(Text("Need2"), "6");
    EXPECT_EQ(AwardInstInfo::getAwardState(boxes, story, normal, 1), canGet);
    EXPECT_EQ(AwardInstInfo::getAwardState(boxes, story, normal, 2), canntGet);
    Click("back");
    // The mark on the chapter shows while a box waits to be opened.
    EXPECT_TRUE(Shows("rpNormal"));
    EXPECT_EQ(SpriteOf("BG/menu/Chapter1Btn/hero/LevelMonsterItem/Icon"), "machao");

    Win("shu2", 3);
    Win("shu3", 3);
    // With the hero in the save, the chapter's button no longer has a prize to show.
    HeroInstInfo::AddNew("prize", true);
    // The stars were set while the panel existed, so the boxes are refreshed by hand, and again
    // once their awards are marked as taken.
    StoryLevelPanel::Inst()->RefreshBox();
    // Boxes are numbered from 1, unlike the cells of a grid.
    for (int box = 1; box <= 3; ++box) AwardInstInfo::setAwardState(boxes, story, normal, box, alreadyGet);
    StoryLevelPanel::Inst()->RefreshBox();
    EXPECT_EQ(SpriteOf("Box3"), "宝箱03-打开");
    Click("back");
    // All nine stars are won, the boxes are empty and the hero is owned: the seal now stands
    // alone, without stars, mark or hero.
    EXPECT_EQ(SpriteOf("BG/menu/Chapter1Btn/perfect"), "wm");
    EXPECT_FALSE(Shows("BG/menu/Chapter1Btn/Star") || Shows("rpNormal") || Shows("hero/LevelMonsterItem"));
}

TEST_F(LevelScreenTest, CooldownPriceFallsWithTheClock) {
    Win("shu1", 1);
    StoryLevelPanel::Show(Level("shu1"));
    Step();
    EXPECT_EQ(Text("costLab"), "3");
    EXPECT_EQ(Text("timeLeftLab"), "00:24:59");

    // Ten times speed: 30.2 seconds count as 302, which leaves just under 20 of the 25 minutes and
    // lowers the price from 3 to 2. The next 120 count as 1200, together 1502 seconds, just beyond
    // the 1500 of the whole cooldown, so the price disappears.
    engine::Time::SetScale(10);
    Pass(30.2f);
    EXPECT_EQ(Text("costLab"), "2");
    Pass(120);
    EXPECT_FALSE(Shows("costLab"));
}

TEST_F(LevelScreenTest, StartNeedsTheCampsFormationAndThePriceOfACooldown) {
    Win("shu1", 1);
    // A formation of another camp does not count: the start is refused with a passing message, and
    // no panel opens.
    AddFormation("Wu", ECampType::wu);
    StoryLevelPanel::Show(Level("shu1"));
    Click("StartLevelBtn");
    EXPECT_TRUE(Shows("ClientMessage"));
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(StoryLevel));

    AddFormation("Shu", ECampType::shu);
    // Shown again so that the screen takes up the formation added since.
    StoryLevelPanel::Show(Level("shu1"));
    // The price at the start of the cooldown is 3, so 2 are one too few, and agreeing to pay leads
    // to a notice instead of the battle.
    ItemInstInfo::SetCount("baozi", 2, false);
    Click("StartLevelBtn");
    Click("MsgBoxOkCancel/btnOK");
    EXPECT_THAT(Text("MsgBoxOK/label"), HasSubstr("UI.Baozi.NotEnough"));
    Click("MsgBoxOK/btnOK");

    ItemInstInfo::SetCount("baozi", 5, false);
    Click("StartLevelBtn");
    Click("btnCancel");
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(StoryLevel));
    // With true as its second argument Admit lets the player in and takes nothing; with false it
    // takes the 3, and 5 become 2. "shu3" is refused because "shu2", the section before it, has
    // not been won.
    EXPECT_TRUE(LevelEntry::Admit(Level("shu1"), true));
    EXPECT_EQ(ItemInstInfo::GetItemCount("baozi"), 5);
    EXPECT_TRUE(LevelEntry::Admit(Level("shu1"), false));
    EXPECT_EQ(ItemInstInfo::GetItemCount("baozi"), 2);
    EXPECT_FALSE(LevelEntry::Admit(Level("shu3"), false));
}

TEST_F(LevelScreenTest, ChooserListsReadyFormationsOfTheCampAndTellsTheStory) {
    // Of the four, two belong in the list: "Short" has one card too few and "Foreign" is of
    // another camp. "First" and "Second" therefore fill cells 0 and 1, and cell 2 does not exist.
    AddFormation("First", ECampType::shu);
    AddFormation("Short", ECampType::shu, 5);
    AddFormation("Foreign", ECampType::wu);
    AddFormation("Second", ECampType::shu);
    StoryLevelPanel::Show(Level("shu1"));
    Click("SelectHeroGroupBtn");
    EXPECT_TRUE(Shows("Item0000/sprCur"));
    EXPECT_FALSE(Shows("Item0001/sprCur") || Shows("Item0002/LabName"));
    // Picking a formation also closes the chooser and returns to the story screen.
    Click("Item0001/BG");
    EXPECT_EQ(UIManager::getTopPanel(), StoryLevel);
    EXPECT_EQ(Text("labelHeroGroupName"), "Second");
}

// The pick is a place in the list: it goes to whichever formation comes to stand there, and only an empty
// place drops it.
TEST_F(LevelScreenTest, EndlessPickStaysOnItsCellUntilTheCellIsEmpty) {
    AddText("UI.time.format", "{0}m {1}s");
    // 61 seconds read as "1m 1s" in the format above; a camp without a record shows an empty text.
    ConfigInstInfo::UpdateEndlessRecord("wei", 61);
    // The order of adding is the order of the cells: Rovers 0, Shu Army 1, Wu Army 2.
    const auto rovers = AddFormation("Rovers", ECampType::qun);
    const auto shu = AddFormation("Shu Army", ECampType::shu);
    const auto wu = AddFormation("Wu Army", ECampType::wu);
    UIManager::showPanel(EndlessLevel);
    EXPECT_EQ(Text("wei"), "1m 1s");
    EXPECT_EQ(Text("shu"), "");

    Click("Item0001/BG");
    Click("btnBack");
    // Clears the formation in use, so that finding Shu Army again can only come from the
    // remembered cell.
    SystemLevelInfo::self().SetCurHeroGroup(nullptr);
    UIManager::showPanel(EndlessLevel);
    EXPECT_EQ(EndlessLevelPanel::curCamp(), "shu");
    EXPECT_EQ(SystemLevelInfo::self().CurHeroGroup(), shu);

    Click("GroupSetBtn");
    // The list shrinks to Shu Army and Wu Army, so the picked cell 1 now holds Wu Army, and camp
    // and formation follow it.
    rovers->Delete();
    UIManager::hideTopPanel();
    Click("btnBack");
    UIManager::showPanel(EndlessLevel);
    EXPECT_EQ(Text("Item0001/LabName"), "Wu Army");
    EXPECT_TRUE(Shows("Item0001/sprCur"));
    EXPECT_FALSE(Shows("Item0000/sprCur"));
    EXPECT_EQ(EndlessLevelPanel::curCamp(), "wu");
    EXPECT_EQ(SystemLevelInfo::self().CurHeroGroup(), wu);

    Click("GroupSetBtn");
    // Only Wu Army is left, in cell 0, and the picked cell 1 is empty. The pick is dropped and
    // does not move to cell 0, so starting asks for a formation first.
    shu->Delete();
    UIManager::hideTopPanel();
    EXPECT_EQ(EndlessLevelPanel::curCamp(), "");
    EXPECT_FALSE(Shows("Item0000/sprCur"));
    Click("StartLevelBtn");
    EXPECT_THAT(Text("MsgBoxOK/label"), HasSubstr("UI.endless.group"));
}

}  // namespace
}  // namespace Tavrin::test
