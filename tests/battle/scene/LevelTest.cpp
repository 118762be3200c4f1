/*
 * Plays offline levels from start to end and checks results, stars, saved progress, lanes and the
 * dealing of cards. Most tests add rows, enter a level through the fixture's `Play`, then kill
 * units or let time run and compare the battle's state with what was broadcast. Decks and
 * treasures are set up before `Play`, because the opening hand and energy depend on them. The
 * later tests leave out the battle and look at lane geometry, component types and server replies,
 * and the last one has a scene component drive the level instead of `Play`.
 */
#include "battle/scene/LevelFixture.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/units/CombatHeroInfo.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/records/TreasureInstInfo.h"

namespace Tavrin::test {
namespace {

using base::Json;
using State = CombatHeroInfo::State;
constexpr auto kStory = eInstanceLevelType::story;

// Adds what a player brings to a level: a deck of cards, treasures, and a way to lose a card in
// the field.
class Levels : public LevelFixture {
protected:
    // The cards h0, h1 and so on.
    static void ChooseDeck(int cards) {
        std::vector<std::shared_ptr<HeroInstInfo>> deck;
        for (int i = 0; i < cards; ++i) {
            // A card needs its unit row before an instance of it can be added, and the instance
            // before it can join the group. The finished group is made the current one, from which
            // the level deals.
            const std::string name = "h" + std::to_string(i);
            BattleFixture::AddUnitRows(eAvatarType::hero, {.name = name, .row = R"({"camp": "wei"})"});
            HeroInstInfo::AddNew(name, true);
            deck.push_back(HeroInstInfo::byName(name));
        }
        SystemLevelInfo::self().SetCurHeroGroup(HeroGroupInstInfo::AddNewGroup("deck", ECampType::wei, deck));
    }

    // `function` is an effect and its value joined by "|", as in "feiInit|2.9". With a bearer the
    // treasure belongs to that hero, whose card must already exist.
    static void GiveTreasure(const std::string& name, const std::string& function,
                             const std::string& bearer = "") {
        AddRow("Treasure", {{"name", name}, {"extraFunction", function}});
        TreasureInstInfo::AddNewTreasure(name, false);
        if (!bearer.empty()) TreasureInstInfo::getInstInfo(name)->SetBelong(bearer);
    }

    // The card is marked as fielded before its unit spawns, so that the death has a fielded card
    // to send back. The three frames let the unit appear; `at(0)` throws if it didn't. Units of
    // the same card that fell earlier are dead and not in the list.
    static void FieldAndLose(const std::string& card) {
        CombatHeroInfo::byName(card)->setState(State::combat);
        AvatarManager::GetInstance().SpawnAvatar(
            nullptr, {}, AvatarInfo::GetInfo(card, eAvatarType::hero),
            {.wayId = 2, .attInfo = HeroAttrInfo::byName()[card], .name = card});
        Step(3);
        Living(card).at(0)->OnDead(true);
    }
};

TEST_F(Levels, AWinEndsTheLevelOnceSavesItsStarsAndOpensABox) {
    AddLevel("first", {{"buildingMonster", "evilKeep|2"}});
    AddLevel("second", {{"section", 2}});
    int starsAtEnd = 0;
    // Reads the stars inside the listener, which shows that the rating is settled before the end
    // is announced.
    Messenger::AddListener(eEvent::levelend, Callback<int>(this, [&](int) { starsAtEnd = Battle().star(); }));
    Play("first");
    // A win after 60 of the 100 seconds is worth 2 stars.
    Pass(60);
    ASSERT_TRUE(engine::Scene::Get().Find("LDNode"));
    Kill(Living("keep").at(0));
    Pass(2);
    // The win has already ended the level, so leaving it may clear the scene but must not announce
    // a second result.
    Level().LeaveLevel(0);

    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_EQ(starsAtEnd, 2);
    EXPECT_FALSE(engine::Scene::Get().Find("LDNode"));
    EXPECT_TRUE(Level().HasRedPointAtHome(kStory));

    // Reopening the save shows that the stars were stored and not merely kept in memory.
    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(LevelInstInfo::getStoryInst("first")->star(), 2);
    const auto canGet = [](int box) {
        return AwardInstInfo::canGetAward(ChapterAwardInfo::getAwardInfo("wei", 1),
                                          AwardInstInfo::eAwardType::story, LevelInfo::eDiff::normal, box);
    };
    EXPECT_TRUE(canGet(1));
    EXPECT_FALSE(canGet(2));
}

TEST_F(Levels, AUnifyRunOpensABoxEveryFourStagesWon) {
    AddRow("ChapterAward", {{"name", "all1"}, {"camp", "all"}, {"chapterId", 1}});
    for (int section = 1; section <= 8; ++section) {
        AddRow("Level", {{"name", "u" + std::to_string(section)},
                         {"type", "unify"},
                         {"camp", "all"},
                         {"chapter", 1},
                         {"section", section},
                         {"diff", 1}});
    }
    Level().Init();
    const auto run = LevelInstInfo::getUnifyLevels(LevelInfo::eDiff::normal);
    ASSERT_EQ(run.size(), 8u);
    // Counts the boxes from the first up to the first closed one, so a gap would end the count.
    // `MaxAward` bounds the search when each box is open.
    const auto openBoxes = [] {
        const auto chapter = ChapterAwardInfo::getAwardInfo("all", 1);
        int open = 0;
        while (open < AwardInstInfo::MaxAward &&
               AwardInstInfo::canGetAward(chapter, AwardInstInfo::eAwardType::unify, LevelInfo::eDiff::normal,
                                          open + 1)) {
            ++open;
        }
        return open;
    };
    // One box per four stages: 3 won open 0, 4 and 7 open 1, and 8 open 2. Each round wins the
    // earlier stages again with the same star, which must not add to the count.
    for (const auto& [wonUpTo, boxes] : {std::pair{3, 0}, {4, 1}, {7, 1}, {8, 2}}) {
        for (int stage = 1; stage <= wonUpTo; ++stage)
            LevelInstInfo::SetLevelStar(run[stage - 1]->levelInfo(), 1, eInstanceLevelType::unify);
        EXPECT_EQ(openBoxes(), boxes) << "won up to stage " << wonUpTo;
    }
    EXPECT_TRUE(Level().HasRedPointAtHome(eInstanceLevelType::unify));
}

TEST_F(Levels, TheLanesAreLaidOutByTheFirstInit) {
    // A new object instead of the shared system, so that the state before the first `Init` can be
    // seen.
    SystemLevel level;
    EXPECT_FALSE(level.isWayEnabled(1));
    EXPECT_EQ(level.GetWayId(engine::Vec3(0, 0, 0)), AvatarInstInfo::kNoLane);
    level.Init();
    EXPECT_TRUE(level.isWayEnabled(1));
    EXPECT_EQ(level.GetWayId(engine::Vec3(0, 0, 0)), 2);
}

TEST_F(Levels, AReplayStartsAfreshAndCountsEachBuildingOnce) {
    // Entries are separated by "#", and the number after "|" is the lane. Two keeps of 60 make up
    // the 120 needed, so losing one doesn't end the level.
    AddLevel("siege", {{"MaxScore", 120}, {"buildingMonster", "evilKeep|1#evilKeep|3"}});
    // The second round isn't left, so the third has to clear the battle by itself. It also
    // explains why three plays yield only two results.
    for (const bool leaves : {true, false, true}) {
        Play("siege");
        Step(4);
        ASSERT_EQ(Living("keep").size(), 2u);
        EXPECT_TRUE(Level().isWayEnabled(1));
        EXPECT_EQ(Living("keep")[1]->position().x, Level().getWayPoint(3, 55, 10).x);

        Kill(Living("keep")[0]);
        // Several frames pass with the keep dead; a score above 60 would mean it was counted
        // again. Its fall also closes lane 1.
        Step(4);
        EXPECT_EQ(Battle().monsterScore(), 60);
        EXPECT_FALSE(Level().isWayEnabled(1));
        if (leaves) Level().LeaveLevel(0);
    }
    EXPECT_THAT(results, ElementsAre(0, 0));
}

TEST_F(Levels, AtTheTimeOutADefenderWinsAndAnAttackerLoses) {
    // At four times the speed the level's 10 seconds are over after 2.5. The checks at 2.4 and 2.6
    // seconds stand at 9.6 and 10.4 of the level's time.
    engine::Time::SetScale(4);
    for (const auto& [player, monsters, result] :
         {std::tuple{"gong", "shou", 0}, {"gong", "gong", 0}, {"shou", "gong", 1}, {"shou", "shou", 1}}) {
        const std::string name = std::string(player) + monsters;
        SCOPED_TRACE(name);
        AddLevel(name, {{"durTime", 10}, {"playerFightMode", player}, {"monsterFightMode", monsters}});
        results.clear();
        Play(name);
        Pass(2.4f);
        EXPECT_THAT(results, IsEmpty());
        Pass(0.2f);
        EXPECT_THAT(results, ElementsAre(result));
        // The outcome follows the player's mode alone, and a lost level leaves no record in the
        // save.
        EXPECT_EQ(LevelInstInfo::getStoryInst(name) != nullptr, result == 1);
    }
}

TEST_F(Levels, ADefenceIsRatedByItsHomeAndLostWithIt) {
    AddLevel("hold",
             {{"playerFightMode", "shou"}, {"monsterFightMode", "gong"}, {"buildingPlayer", "ownKeep|2"}});
    Play("hold");
    Step(4);
    // A defence is rated by the hit points its keep has left, here 60 for 2 stars, and not by the
    // time played.
    SetHp(Living("keep").at(0), 60);
    EXPECT_EQ(Battle().star(), 2);
    Kill(Living("keep").at(0));
    Step(4);
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(Levels, TreasuresRaiseTheEnergyWhichStandsStillInAPause) {
    ChooseDeck(6);
    GiveTreasure("drum", "feiInit|2.9");
    GiveTreasure("seal", "feiRecover|1");
    GiveTreasure("jade", "pieceRate|1.5");
    AddLevel("field");
    Play("field");
    // `Play` leaves the level running, so it is paused at once, before any energy comes back. The
    // paused second keeps the 7 it started with, and the running second after it adds 1.
    Level().Pause();
    Pass(1);
    EXPECT_EQ(Battle().fei(), 7);
    EXPECT_EQ(Level().PieceRate(), 1);
    Level().Continue();
    Pass(1);
    EXPECT_NEAR(Battle().fei(), 8, 0.01);
}

TEST_F(Levels, TheDealPutsTreasureCardsFirstAndFallenCardsGoBack) {
    ChooseDeck(10);
    GiveTreasure("horse", "showStart|1", "h9");
    GiveTreasure("cup", "nextCard|1", "h8");
    AddLevel("field");
    Play("field");
    // Ten cards split into 6 in the hand, 3 hidden and 1 next. The bearer of "showStart" leads the
    // hand although it was added last.
    ASSERT_EQ(CombatHeroInfo::GetShow().size(), 6u);
    EXPECT_EQ(CombatHeroInfo::GetShow()[0]->heroName(), "h9");
    EXPECT_EQ(CombatHeroInfo::GetHide().size(), 3u);

    // With h9 in the field the hand is one card short, so the fallen card goes straight back into
    // it.
    FieldAndLose("h9");
    EXPECT_EQ(CombatHeroInfo::byName("h9")->state(), State::show);

    // A full hand of h0 to h5, and no next card.
    for (int i = 0; i < 10; ++i) {
        CombatHeroInfo::byName("h" + std::to_string(i))->setState(i < 6 ? State::show : State::hide);
    }
    // h6 falls while there is no next card and becomes it. h7 then finds the place taken and is
    // hidden. h8 bears the "nextCard" treasure and pushes h6 out, which leaves h6, h7 and h9
    // hidden.
    for (const auto& [fallen, next] : {std::pair{"h6", "h6"}, {"h7", "h6"}, {"h8", "h8"}}) {
        FieldAndLose(fallen);
        EXPECT_EQ(CombatHeroInfo::GetNextShow()->heroName(), next);
    }
    EXPECT_EQ(CombatHeroInfo::GetHide().size(), 3u);
}

TEST_F(Levels, OnlyStoryAndChallengeComponentsHaveAType) {
    // A challenge reports the story type, so the type alone doesn't tell the two apart.
    LevelComponentBase::OpenPanel(eInstanceLevelType::challenge);
    EXPECT_EQ(LevelComponentBase::CurInstType(), kStory);
    LevelComponentBase::OpenPanel(eInstanceLevelType::free);
    EXPECT_EQ(LevelComponentBase::CurInstType(), eInstanceLevelType::invalid);
    // An unknown level logs an error instead of throwing. The errors are compared in the order
    // they were logged, so this call has to stay before the next.
    Level().OpenSelectEnter("nowhere");
    LevelComponentBase::OpenPanel(eInstanceLevelType::worldBoss);
    EXPECT_FALSE(Level().IsInstanceLevel());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere"), "component type not support : worldBoss"));
}

TEST_F(Levels, LanesAreMirroredGridsAndTheTopOneIsShort) {
    // The lane is a grid of 60 columns and 20 rows, counted from 1. From row 1 to row 20, y rises
    // by 2.85 and z by 9.5, so one row is 0.15 up and 0.5 back.
    EXPECT_LT(engine::Distance(Level().getWayPoint(2, 1, 1), {-11.554167f, -1.9f, 43.5f}), 1e-4);
    EXPECT_LT(engine::Distance(Level().getWayPoint(2, 60, 20), {11.554167f, 0.95f, 53}), 1e-4);
    // Mirroring turns column c into 61 - c, so that each side can count from its own end. A column
    // outside the grid yields the zero vector.
    EXPECT_EQ(Level().getWayPoint(1, 1, 10, true), Level().getWayPoint(1, 60, 10, false));
    EXPECT_EQ(Level().getWayPoint(1, 61, 1), engine::kZero);
    // A height of 2 is in lane 3 at the middle of the field but in no lane at x = -11, since the
    // top lane doesn't reach that far.
    for (const auto& [x, y, lane] :
         {std::tuple{-11.f, -3.5f, 1}, {-11, 0, 2}, {-11, 2, -1}, {0, 2, 3}, {0, 5, -1}}) {
        EXPECT_EQ(Level().GetWayId({x, y, 0}), lane) << x << "," << y;
    }
    // Points far outside come to the lane's first or last column, but to rows 14 and 6 and not to
    // the outermost rows 20 and 1.
    EXPECT_EQ(Level().getNearestPoint(2, {-99, 99, 0}), Level().getWayPoint(2, 1, 14));
    EXPECT_EQ(Level().getNearestPoint(2, {99, -99, 0}), Level().getWayPoint(2, 60, 6));
    // A quarter of the 60 columns is 15. Counted from the evil side's end, columns 46 to 60, the
    // line stands at column 46.
    EXPECT_EQ(Level().GetAreaLineX(FactionInfo::eFaction::evil, 0.25f, 0), Level().getWayPoint(1, 46, 1).x);
    EXPECT_FALSE(Level().setWayEnabled(4, false));
}

TEST_F(Levels, ServerRepliesCountOnlyWhenTheySucceed) {
    Json reply =
        Json::Parse(R"({"code": 500, "data": {"1": {"stars": 3, "items": {"101": 2, "x": 5, "102": 1},
                                                           "magics": {"7": 4}}}})");
    Level().OnReqMop(reply);
    Level().OnRelive(reply);
    EXPECT_TRUE(Level().GetSweepResResult().empty());

    // The same reply is used again with only its code changed, so the code alone decides whether
    // it counts.
    reply.Set("code", 200);
    Level().OnReqMop(reply);
    Level().OnRelive(reply);
    EXPECT_EQ(Level().RevivieCount, 2);
    const LevelResResult& play = Level().GetSweepResResult().at(0);
    EXPECT_EQ(play.stars, 3);
    // The key "x" isn't a number. Neither it nor the 102 after it reaches the list, while the 101
    // before it is kept.
    EXPECT_THAT(play.DropItemIDs, ElementsAre(101));
    EXPECT_THAT(play.DropSpiritMagicNums, ElementsAre(4));
}

TEST_F(Levels, TheSceneDriverStartsTheLevelWhenTheDataHasLoadedAndClearsUpAfterIt) {
    AddLevel("online", {{"buildingMonster", "evilKeep|2"}});
    LevelComponentBase::OpenPanel(kStory);
    LevelComponentBase::ActiveComponent()->Enter("online", false);
    const auto driver = engine::SceneObject::Create("driver")->AddComponent<LevelBehaviour>();
    // The driver exists and the level has been entered, but until the data has loaded no unit may
    // appear.
    Step(4);
    EXPECT_THAT(Living("keep"), IsEmpty());

    Messenger::Broadcast(eEvent::dataloadfinish);
    Step(4);
    // The start is called by hand after the broadcast; only then does the keep spawn.
    driver->LevelStart();
    Step(4);
    EXPECT_EQ(Living("keep").size(), 1u);

    // Destroying the driver has to clear the units and the level's node within the same call, as
    // no frame passes before the checks.
    engine::DestroyImmediate(driver);
    EXPECT_THAT(Living("keep"), IsEmpty());
    EXPECT_FALSE(engine::Scene::Get().Find("LDNode"));
}

}  // namespace
}  // namespace Tavrin::test
