/*
 * Plays whole battles through the real screens, from the opening story to the result, and checks
 * what the player sees against what the save holds. A test adds its table rows, enters the level
 * with Fight or Enter, and acts by pointer or straight on the battle. It lets time pass before it
 * looks, because panels, bars and labels follow in later frames. A level ends through Finish,
 * through the retreat button or by the battle running out.
 */
#include "battle/units/AttributeChangedInfo.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/ProgressBar.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteConnection.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/combat/GlobalBuffUI.h"
#include "ui/battle/dialog/TypewriterEffect.h"
#include "ui/battle/field/PopHp.h"

namespace Tavrin::test {
namespace {

using enum PanelDef;

class BattleFlowTest : public BattleScreenFixture {
protected:
    // Ends the level with 1 for a win or 0 for a loss, then gives the result two seconds to come
    // up.
    static void Finish(int result) {
        Level().LeaveLevel(result);
        Pass(2);
    }

    // The text serves as its own key, so a label can be compared with it directly. The line
    // belongs to the level named level, so a test has to enter that one; dialogId sets the order
    // of telling.
    static void AddLine(bool start, int id, const std::string& text) {
        AddText(text, text);
        AddRow("LevelStory", {{"levelName", "level"},
                              {"levelStartOrEnd", int(start)},
                              {"dialogId", id},
                              {"leftHero", "soldier"},
                              {"leftHeroSay", 1},
                              {"locText", text}});
    }

    static int Owned(const std::string& name) { return ItemInstInfoBase::GetItemCount(name); }
};

TEST_F(BattleFlowTest, TheStoryIsToldUntilTheLevelIsWon) {
    AddLine(true, 1, "One");
    AddLine(true, 2, "Two");
    AddLine(false, 1, "End");
    AddLevel("level");
    Enter("level");
    Pass(1);
    EXPECT_EQ(Text("lblText"), "One");
    EXPECT_TRUE(Shows("more"));
    // This point lies 100 pixels off the pause button, so the click turns the story's page instead
    // of pressing the button.
    Click(On("PauseBtn") - engine::Vec2(0, 100));
    Pass(1);
    EXPECT_EQ(Text("lblText"), "Two");
    EXPECT_FALSE(Shows("more"));
    Click(On("AutoBtn"));
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(CombatBG, Combat, CombatReady));
    // During the banner the level stands paused, and the button brings up no pause panel. The
    // pause ends with the banner.
    Click(On("PauseBtn"));
    EXPECT_TRUE(Level().bPause && !Shows("Pause"));
    Pass(kBannerSeconds);
    EXPECT_FALSE(Level().bPause);

    Finish(0);
    EXPECT_TRUE(Shows("ResultLose"));
    Click(On("LoseAgainBtn"));
    // After a loss the opening story is told again and has to be skipped. After the win below, the
    // replay goes straight to the banner.
    Click(On("btnSkip"));
    Pass(kBannerSeconds);
    Finish(1);
    EXPECT_EQ(Text("lblText"), "End");
    Click(On("bg"));
    Pass(1);
    Click(On("WinAgainBtn"));
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(CombatBG, Combat, CombatReady));
}

TEST_F(BattleFlowTest, AWinGrantsItsDropWithTheTreasuresBonuses) {
    AddRow("Item", {{"name", "iron"}});
    AddRow("Equipment", {{"name", "spear"}});
    AddRow("Treasure", {{"name", "seal"}});
    AddRow("HeroLevelUp", {{"level", 1}, {"needExp", 100}});
    AddRow("DropTable", {{"name", "loot"},
                         {"items100rate", "iron|4_5"},
                         {"treasures", "seal|4_5-10000"},
                         {"exclusives", "spear|1_2-10000"}});
    Bring(1);
    Fight({{"normalDrop", "loot"}, {"money", 100}, {"exp", 30}});
    // The rate counts as a whole number: 2.5 gives 2, so 200 gold is owned while the label keeps
    // the plain 100 beside the mark for double. The spear's 1_2 yields 1 and pieceNumber adds 2 to
    // make 3; iron's 4_5 yields 4 and gets no addition. Both values have to be in place before
    // Finish hands out the spoils.
    Level().moneyRate = 2.5f;
    Level().pieceNumber = 2;
    Finish(1);

    EXPECT_EQ(Owned("iron"), 4);
    EXPECT_EQ(Owned("spear"), 3);
    EXPECT_EQ(Owned("jinbi"), 200);
    EXPECT_TRUE(TreasureInstInfo::IsHaveTreasure("seal"));
    EXPECT_EQ(HeroInstInfo::byName("card0")->exp(), 30);
    EXPECT_EQ(Text("lblMoney"), "100");
    EXPECT_TRUE(Shows("MoneyX2"));
    EXPECT_EQ(Node("awardGrid")->ChildCount(), 3);
}

TEST_F(BattleFlowTest, SpoilsPastSixRunOnBehindAnArrow) {
    std::string items;
    for (int i = 0; i < 7; ++i) {
        AddRow("Item", {{"name", "item" + std::to_string(i)}});
        items += (i ? "#item" : "item") + std::to_string(i) + "|1_1";
    }
    AddRow("DropTable", {{"name", "loot"}, {"items100rate", items}});
    Bring(1);
    Fight({{"normalDrop", "loot"}});
    Finish(1);
    Step(2);

    EXPECT_EQ(Node("awardGrid")->ChildCount(), 7);
    EXPECT_TRUE(Shows("RewardsAfter"));
    EXPECT_FALSE(Shows("RewardsBefore"));
}

TEST_F(BattleFlowTest, ADroppedHeroIsPresentedBeforeTheResultGrantsTheRest) {
    AddPanel(NewCard, "NewCardPanel");
    BattleFixture::AddUnitRows(eAvatarType::hero, {.name = "recruit", .row = R"({"quality": 3})"});
    AddRow("DropTable", {{"name", "loot"}, {"hero", "recruit"}});
    Fight({{"normalDrop", "loot"}, {"money", 100}});
    Finish(1);
    EXPECT_TRUE(HeroInstInfo::HasHero("recruit"));
    ASSERT_EQ(UIManager::getTopPanel(), NewCard);

    Pass(3);
    Click(On("AutoBtn"));
    Pass(1);
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(CombatBG, Combat, CombatResult));
    EXPECT_EQ(Owned("jinbi"), 100);
}

// The save refuses the win only as it commits, after the card and the gold were given in memory: the result
// says why, shows nothing as won, and the way back opens no next section.
TEST_F(BattleFlowTest, AWinThatTheSaveRefusesAtItsCommitShowsWhyAndGivesNothing) {
    AddPanel(NewCard, "NewCardPanel");
    AddText("UI.save.cause.refused", "a rule refused it");
    AddText("UI.result.unsaved", "no win: {0}");
    BattleFixture::AddUnitRows(eAvatarType::hero, {.name = "recruit", .row = R"({"quality": 3})"});
    AddRow("DropTable", {{"name", "loot"}, {"hero", "recruit"}});
    Fight({{"normalDrop", "loot"}, {"money", 100}, {"exp", 30}});
    SQLiteConnection& save = DBManager::Connection();
    // SQLite enforces foreign keys only with this setting on, and it ignores the setting inside a
    // transaction, so it is made before the win is saved.
    save.Execute("PRAGMA foreign_keys = ON;");
    save.Execute("CREATE TABLE Owner (id INTEGER PRIMARY KEY);");
    save.Execute("CREATE TABLE Owned (id REFERENCES Owner (id) DEFERRABLE INITIALLY DEFERRED);");
    // A new hero row puts a 1 into Owned, though Owner has no row 1. As the reference is deferred,
    // the insert itself succeeds and the breach comes up at the commit.
    save.Execute("CREATE TRIGGER refuse AFTER INSERT ON HeroInst BEGIN INSERT INTO Owned VALUES (1); END;");
    Finish(1);
    Pass(1);

    EXPECT_FALSE(HeroInstInfo::HasHero("recruit"));
    EXPECT_EQ(Owned("jinbi"), 0);
    EXPECT_EQ(LevelInstInfo::getStoryInst("level"), nullptr);
    TakeErrors();
    ASSERT_THAT(UIManager::OpenPanels(), ElementsAre(CombatBG, Combat, CombatResult));
    EXPECT_EQ(Text("unsavedWin"), "no win: a rule refused it");
    for (const char* won : {"Gold", "Experience", "Rewards", "star1", "DetailBtn"})
        EXPECT_FALSE(Shows(std::string("ResultWin/") + won)) << won;
    Click(On("WinReturnBtn"));
    EXPECT_FALSE(Level().Go2NextStage);
}

TEST_F(BattleFlowTest, TheStarsShownAreThoseSavedWhateverIsWrittenAfterTheEnd) {
    Fight({{"money", 1}});
    // The battle runs out by itself here, so Finish is not called. The energy added four frames
    // later is a write to a battle that has ended; the stars on the screen must still match the
    // two in the save.
    Battle().updateLeftTime(-60);
    Battle().reduceScore(FactionInfo::eFaction::evil, 60);
    Step(4);
    Battle().updateFei(1);
    Pass(2.5f);
    EXPECT_EQ(LevelInstInfo::getStoryInst("level")->star(), 2);
    EXPECT_TRUE(Shows("ResultWin/star2"));
    EXPECT_FALSE(Shows("ResultWin/star3"));
}

TEST_F(BattleFlowTest, AReplayDuringTheCooldownIsPaidForOrRefused) {
    Fight({{"cooldown", 15}, {"money", 1}});
    Finish(1);
    EXPECT_EQ(Text("costLab"), "2");
    // The replay costs 2 baozi. With none owned a message comes up, which has to be closed to
    // reach the button again; with 5 the replay starts and 3 remain.
    Click(On("WinAgainBtn"));
    EXPECT_EQ(UIManager::getTopPanel(), PanelDef::MsgBoxOK);
    UIManager::hideTopPanel();

    ItemInstInfoBase::AddItemCount("baozi", 5, false);
    Click(On("WinAgainBtn"));
    EXPECT_EQ(Owned("baozi"), 3);
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(CombatBG, Combat, CombatReady));
}

TEST_F(BattleFlowTest, RetreatingFromThePauseBringsNoResultAndNormalSpeed) {
    Fight({{"money", 100}});
    Click(On("SpeedupBtn"));
    // The time scale is global. Leaving must set it to 1 and not bring back the 2 from before the
    // pause, or the screens after the battle would run at double speed.
    EXPECT_EQ(engine::Time::Scale(), 2);
    Click(On("PauseBtn"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    Click(On("EndBtn"));
    Pass(2);
    EXPECT_THAT(UIManager::OpenPanels(), IsEmpty());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Owned("jinbi"), 0);
}

TEST_F(BattleFlowTest, AnEndlessBattleShowsItsTimeAndGrantsNothing) {
    AddText("UI.time.format", "{0}m {1}s");
    AddText("UI.endless.tip.newrecord", "record");
    Fight({{"money", 100}}, eInstanceLevelType::endless);
    // The fraction is cut off: 125.9 counts as 125 seconds, which is 2 minutes and 5 seconds.
    Level().LevelUseSeconds = 125.9f;
    Finish(1);
    EXPECT_EQ(Text("endlessVal"), "2m 5s");
    EXPECT_EQ(Text("endlessTip"), "record");
    EXPECT_FALSE(Shows("ResultWin"));
    EXPECT_EQ(Owned("jinbi"), 0);
}

TEST_F(BattleFlowTest, TheBattleCameraLeavesTheInterfaceToItsOwn) {
    Fight();
    // The camera's template hides the UI layer. If the battle let this camera see it, the
    // interface would be drawn by both cameras.
    EXPECT_FALSE(engine::Camera::Main()->Sees(ui->Node().Layer()));
}

TEST_F(BattleFlowTest, AScoreWithoutAGoalStillShowsAndFillsItsBar) {
    Fight({{"playerFightMode", "gong"}, {"monsterFightMode", "shou"}});
    // Zeroes the goal in the running battle's record. The bar cannot take its share by dividing by
    // it: with a score above 0 it stands full, and the label reads that score over 0.
    Tables::setIntValue(CombatInstInfo::tableName, CombatInstInfo::kRecordId, "maxScore", 0);
    Step(2);
    ASSERT_GT(Battle().playerScore(), 0);
    EXPECT_EQ(Text("ForGong/ProgressPlayerScore/Bar/Label"), std::to_string(Battle().playerScore()) + "/0");
    EXPECT_EQ(Node("ForGong/ProgressPlayerScore/Bar")->GetComponent<kit::ProgressBar>()->Value(), 1);
}

// The stronghold's bar tells its share of health in figures, as the morale bars tell theirs, and never reads
// 0% while the stronghold stands.
TEST_F(BattleFlowTest, TheStrongholdsBarTellsItsShareOfHealth) {
    Fight({{"playerFightMode", "shou"}, {"monsterFightMode", "gong"}});
    Step(2);
    EXPECT_EQ(Text("ShouProgress/Label"), "100%");
    // A share of 0.001 is a tenth of a percent and would round to 0, so the label says 1% while
    // the bar keeps the exact share.
    for (const auto& [share, shown] : {std::pair{0.43f, "43%"}, {0.001f, "1%"}}) {
        Battle().updateHPP(share);
        Step(2);
        EXPECT_EQ(Text("ShouProgress/Label"), shown);
        EXPECT_FLOAT_EQ(Node("ShouProgress")->GetComponent<kit::ProgressBar>()->Value(), share);
    }
}

TEST_F(BattleFlowTest, InADuelAFallenHomeTakesItsLanesStar) {
    // Each entry names a building and its lane, so the three lanes have a home each, and the fall
    // of the second costs star 2 and no other.
    Fight({{"monsterFightMode", "gong"},
           {"MaxScore", 180},
           {"buildingPlayer", "ownKeep|1#ownKeep|2#ownKeep|3"}});
    Kill(Hold(CombatInstInfo::GetHomeBuilding(2)));
    Step(4);
    EXPECT_TRUE(Shows("ForDuiGong/stars/star1") && Shows("ForDuiGong/stars/star3") && Shows("Home2Broken"));
    EXPECT_FALSE(Shows("ForDuiGong/stars/star2") || Shows("Home1Broken"));
}

TEST_F(BattleFlowTest, BarsAndNumbersFollowTheirUnits) {
    Bring(1);
    Fight();
    Drag(OnSlot(0), OnLane(2, -5));
    Step(2);
    const AvatarPtr unit = Living("card0").at(0);
    EXPECT_NEAR(On("HpBarplayer").x, OnLane(2, unit->position().x).x, 1);

    // It is placed again when its unit, the cameras or the bar itself have moved.
    const auto offUnit = [&] { return On("HpBarplayer").x - OnLane(2, unit->position().x).x; };
    unit->Owner()->SetPosition(unit->position() + engine::Vec3(1, 0, 0));
    Step(1);
    EXPECT_NEAR(offUnit(), 0, 1);
    engine::Camera::Main()->Node().Translate({0.5f, 0, 0});
    Step(1);
    EXPECT_NEAR(offUnit(), 0, 1);
    Node("HpBarplayer")->Translate({50, 0, 0});
    Step(1);
    EXPECT_NEAR(offUnit(), 0, 1);

    // The amount is cut towards zero: -12.7 shows as -12, not -13.
    Messenger::Broadcast(eEvent::attrchanged, AttributeChangedInfo{.Delta = -12.7f, .pAvatar = unit});
    Pass(0.4f);
    EXPECT_TRUE(Shows("labelNormal"));
    EXPECT_EQ(Text("labelNormal"), "-12");
    Pass(2);
    EXPECT_FALSE(Node("labelNormal"));

    // A number that goes with its bar must not spoil the pool.
    Messenger::Broadcast(eEvent::attrchanged, AttributeChangedInfo{.Delta = 5, .pAvatar = unit});
    // The unit dies while the number is still up, so the bar goes with the number under it.
    Kill(unit);
    Pass(3);
    EXPECT_FALSE(Node("HpBarplayer"));
}

// Numbers that come faster than they rise, as at a stronghold under attack, each start where the template
// puts them under their bar, as a number on its own does.
TEST_F(BattleFlowTest, QuickNumbersOnOneBarStartAtTheirOffset) {
    Bring(1);
    Fight();
    Drag(OnSlot(0), OnLane(2, -5));
    Step(2);
    const AvatarPtr unit = Living("card0").at(0);
    const auto hit = [&] {
        Messenger::Broadcast(eEvent::attrchanged, AttributeChangedInfo{.Delta = -3, .pAvatar = unit});
    };
    const auto numbers = [&] { return Node("HpBarplayer")->GetComponentsInChildren<PopHp>(true); };
    const auto start = [&](const PopHp* number) {
        return ui->WorldToScreen(number->Node().Find("animNormal")->Position());
    };

    hit();
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->Node().LocalPosition(), engine::Vec3(0, 0.1f, 0));
    const engine::Vec2 alone = start(numbers()[0]);
    Pass(3);

    // The hits come 0.2 seconds apart, so at the check the three numbers have different ages.
    // Their starting places must still agree with that of the lone number to half a pixel.
    for (int i = 0; i < 3; ++i, Pass(0.2f)) hit();
    ASSERT_EQ(numbers().size(), 3u);
    for (const PopHp* number : numbers()) {
        EXPECT_EQ(number->Node().LocalPosition(), engine::Vec3(0, 0.1f, 0));
        EXPECT_NEAR(start(number).x, alone.x, 0.5f);
        EXPECT_NEAR(start(number).y, alone.y, 0.5f);
    }
}

// Units that stand in one place show their gauges one above another once they are hurt.
TEST_F(BattleFlowTest, TheGaugesOfACrowdDoNotOverlap) {
    Bring(3);
    Fight();
    // Each round waits three seconds and tries all three slots, so the test needs no knowledge of
    // where a playable card lies. The crowd may hold more than three units, as the check below
    // allows.
    for (int card = 0; card < 3; ++card) {
        Pass(3);
        for (int slot = 0; slot < 3; ++slot) Drag(OnSlot(slot), OnLane(2, -5));
    }
    Step(2);
    std::vector<AvatarPtr> crowd;
    for (int card = 0; card < 3; ++card)
        std::ranges::copy(Living("card" + std::to_string(card)), back_inserter(crowd));
    ASSERT_GE(crowd.size(), 3u);
    for (const AvatarPtr& unit : crowd) {
        unit->Owner()->SetPosition(crowd[0]->position());
        unit->GetAttrComponent()->ModifyAttr("hp", -1, eAttributeChangeType::damage_Normal);
    }
    Step(2);
    std::vector<engine::Rect> gauges;
    for (const auto& bar : Node("CombatPanel/hpBars")->ChildList()) {
        const auto back = bar->Find("hp/Sprite (BG)");
        if (back && back->ActiveInHierarchy())
            gauges.push_back(
                ui->WorldRectToScreen(kit::TransformRect(back->WorldMatrix(), kit::HitRect(*back))));
    }
    ASSERT_EQ(gauges.size(), crowd.size());
    for (size_t i = 0; i < gauges.size(); ++i) {
        for (size_t j = i + 1; j < gauges.size(); ++j)
            EXPECT_TRUE(gauges[i].Intersection(gauges[j]).Empty()) << i << " and " << j;
    }
}

// The marks keep clear of the buildings at the enemy's end, yet beside their lanes.
TEST_F(BattleFlowTest, ASpawnMarkStandsWholeOnTheScreenJustBeyondItsLanesEnd) {
    Fight();
    CombatPanel::Inst()->SetSpawnTip({0, 1, 2, 3, 4}, 0.5f);
    for (int lane = 1; lane <= 3; ++lane) {
        SCOPED_TRACE(lane);
        const std::string mark = "SpawnTip" + std::to_string(lane);
        const engine::Vec3 laneEnd = Level().getWayStartPoint(lane, true, true);
        const Object ring = Node(mark + "/Fill");
        // Half the ring's drawn width, so that its right edge, and not just its middle, is held to
        // the width of the screen.
        const float halfWidth =
            0.5f * static_cast<float>(ring->GetComponent<kit::Sprite>()->Width()) * ring->WorldScale().x;
        ASSERT_TRUE(Shows(mark));
        EXPECT_GT(On(mark).x, engine::Camera::Main()->WorldToScreenPoint(laneEnd).x);
        EXPECT_LE(ui->WorldToScreen(ring->Position() + engine::Vec3(halfWidth, 0, 0)).x,
                  engine::Screen::Width() + 0.5f);
        EXPECT_NEAR(On(mark).y, engine::Camera::Main()->WorldToScreenPoint(laneEnd).y, 1);
    }
}

TEST_F(BattleFlowTest, ALaneEffectHoldsTheFirstFreeIconForItsTime) {
    AddRows("SkillEffect", R"([{"name": "t33e2", "durTime": 2}, {"name": "t34e2", "durTime": 9}])");
    Fight();
    const auto& slots = CombatPanel::Inst()->Buffs();
    CombatInstInfo::addGlobalEffect("majiu", "t33e2", 1);
    CombatInstInfo::addGlobalEffect("majiu", "t34e2", 1);
    // After 2.5 seconds the first effect, which lasts 2, has gone and freed slot 0. The second has
    // 6.5 of its 9 seconds left, shown as 6, and stays in its slot instead of moving up.
    Pass(2.5f);
    EXPECT_EQ(Text("Buff2/countLab"), "6");
    EXPECT_EQ(GlobalBuffUI::getFreeBuffUI(), slots[0]);
}

TEST_F(BattleFlowTest, TheTypewriterRevealsWholeCharactersAndTagsAndEndsOnATag) {
    const Object node = engine::SceneObject::Create("Text");
    const auto label = node->AddComponent<kit::Label>();
    const auto typewriter = node->AddComponent<TypewriterEffect>();
    typewriter->SetText("蜀.[ff0000]b[-]");
    std::vector<std::string> frames;
    // The limit of 20 frames ends the loop should the component never switch itself off.
    for (int frame = 0; frame < 20 && typewriter->Enabled(); ++frame) {
        Step();
        frames.push_back(label->Text());
    }
    // One entry per frame. The first character takes three bytes in UTF-8 and still appears whole.
    // The full stop is held for three further frames, the opening tag comes together with the
    // letter after it, and the closing tag takes a frame of its own. One more frame passes before
    // the component is off.
    EXPECT_THAT(frames, ElementsAre("蜀", "蜀.", "蜀.", "蜀.", "蜀.", "蜀.[ff0000]b", "蜀.[ff0000]b[-]",
                                    "蜀.[ff0000]b[-]"));
}

}  // namespace
}  // namespace Tavrin::test
