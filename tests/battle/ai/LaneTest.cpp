/*
 * Plays out whole encounters on a lane and judges them by their outcome: who lives, where units
 * stand, what was cast and how the scores changed. Lane supplies soldiers that march and fight,
 * and StartLevel sets up a level with fight modes before the units whose arrival is to be scored.
 * The tests then let time run with Pass or Until and read the results. Player units head for
 * greater x and monsters for smaller x. Two of the tests run at time scales 1 and 4, so their
 * limits must hold for short and long time steps alike.
 */
#include "AIFixture.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentState.h"
#include "core/GameManager.h"
#include "engine/time/Time.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin::test {
namespace {

using eState = SkillStateInfo::eState;

class Lane : public AIFixture {
protected:
    // The default lane is 2 because EndX asks for the end points of that lane.
    static UnitSpec Soldier(float x, std::string attrs = R"({"atk": 20})", int lane = 2) {
        return {.lane = lane, .x = x, .attrs = attrs, .skills = {"slash"}, .inst = {.ai = "march#fight"}};
    }
    // The flag picks the side that walks, not the owner of the end: false gives the far end at
    // high x that player units head for, true the one at low x for monsters.
    static float EndX(bool isMonster) { return GameManager::LevelSys().getWayEndPoint(2, isMonster).x; }
    static void StartLevel(const std::string& playerStance, const std::string& monsterStance) {
        // Joining both modes into the name gives each pairing a row of its own when one test
        // starts several levels.
        const base::Json row = base::Json::Object({{"name", playerStance + monsterStance},
                                                   {"playerFightMode", playerStance},
                                                   {"monsterFightMode", monsterStance},
                                                   {"MaxScore", 10},
                                                   {"durTime", 100}});
        // Setting the info anew puts both scores back to MaxScore, so losses from an earlier case
        // do not add up.
        CombatInstInfo::Set(*ActivateLevel(row.ToString()));
    }
};

class LaneAtSpeed : public Lane, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Speeds, LaneAtSpeed, testing::Values(1, 4));

TEST_P(LaneAtSpeed, TwoUnitsMeetAndTheSurvivorAttacksTheBuilding) {
    engine::Time::SetScale(GetParam());
    // Both start 6 units from the middle and walk equally fast, so they meet near 0. The hero has
    // three times the attack, which decides who survives.
    const auto hero = Hero(Soldier(-6, R"({"atk": 30})"));
    const auto monster = Monster(Soldier(6, R"({"atk": 10})"));
    const auto home = Building({.x = 10, .attrs = R"({"hpMax": 1000})", .row = R"({"size": 300})"});
    // This monster has the same start but another lane. It must pass the fight unhurt and get well
    // beyond it.
    const auto passerBy = Monster(Soldier(6, R"({"atk": 10})", 1));

    ASSERT_TRUE(Until([&] { return monster->IsDead(); }));
    EXPECT_NEAR(X(hero), 0, 1.5f);
    EXPECT_LT(X(hero), X(monster));
    EXPECT_LT(Hp(hero), 100);
    EXPECT_EQ(Hp(passerBy), 100);
    EXPECT_LT(X(passerBy), X(hero) - 1);

    ASSERT_TRUE(Until([&] { return Hp(home) < 900; }));
    EXPECT_TRUE(hero->IsAlive());
    // The building has a size, so the hero strikes from in front of it and does not walk into its
    // centre.
    EXPECT_LT(X(hero), X(home));
}

TEST_P(LaneAtSpeed, AUnitThatFellsATowerMarchesOnAndScoresOnlyAtTheEnd) {
    StartLevel("shou", "gong");
    engine::Time::SetScale(GetParam());
    const auto hero = Hero(Soldier(-3, R"({"atk": 60})"));
    // The tower can strike back, so the hero's lost points show that there was a fight, while its
    // position shows that a guard stays where it was put.
    const auto tower = Building({.attrs = R"({"atk": 5})", .skills = {"slash"}, .inst = {.ai = "guard"}});

    ASSERT_TRUE(Until([&] { return tower->IsDead(); }));
    EXPECT_LT(Hp(hero), 100);
    EXPECT_EQ(X(tower), 0);
    ASSERT_TRUE(Until([&] { return X(hero) > 5; }));
    // The hero is past the fallen tower and the score is still full, so felling a building costs
    // the monsters nothing here.
    EXPECT_EQ(CombatInstInfo::self()->monsterScore(), 10);

    // A unit that gets through dies at the end of the way. In this pairing that costs the other
    // side 1 point, from 10 to 9.
    ASSERT_TRUE(Until([&] { return hero->IsDead(); }));
    EXPECT_NEAR(X(hero), EndX(false), 0.5f);
    EXPECT_EQ(CombatInstInfo::self()->monsterScore(), 9);
}

TEST_F(Lane, GettingThroughScoresByTheFightMode) {
    struct Case {
        const char *player, *monster;
        int lostByMonsters, lostByPlayer;
    };
    // A side loses points when the other side's mode is shou. If both modes are shou, the loss is
    // the fei of the unit that got through, 3 for the hero and 2 for the monster. If just one is,
    // the loss is a flat 1.
    for (const Case& test : {Case{"shou", "shou", 3, 2}, Case{"shou", "gong", 1, 0},
                             Case{"gong", "shou", 0, 1}, Case{"gong", "gong", 0, 0}}) {
        SCOPED_TRACE(std::string(test.player) + " against " + test.monster);
        StartLevel(test.player, test.monster);
        const auto hero = Hero({.x = EndX(false) - 1, .row = R"({"fei": 3, "ai": "march"})"});
        // The helper belongs to the player but is made as a monster, and its arrival costs
        // nothing: the loss with two times shou is 3, not 3 + 4.
        const auto helper =
            Monster({.faction = "player", .x = EndX(false) - 1, .row = R"({"fei": 4, "ai": "march"})"});
        const auto monster = Monster({.x = EndX(true) + 1, .row = R"({"fei": 2, "ai": "march"})"});
        Pass(3);
        EXPECT_TRUE(hero->IsDead() && helper->IsDead() && monster->IsDead());
        EXPECT_EQ(CombatInstInfo::self()->monsterScore(), 10 - test.lostByMonsters);
        EXPECT_EQ(CombatInstInfo::self()->playerScore(), 10 - test.lostByPlayer);
    }
}

TEST_F(Lane, InAnEndlessLevelThePlayersUnitsWalkToAndFro) {
    // The level type is set before the hero exists. It makes the end of the way a turning point
    // and not the place where the unit dies.
    SystemLevelInfo::self().SetCurInstLevelType(eInstanceLevelType::endless);
    const auto hero = Hero({.attrs = R"({"speed": 2000})", .inst = {.ai = "march"}});
    // The far end, the near end and the far end again prove two turns, where a single arrival
    // would prove none.
    for (const bool towardStart : {false, true, false})
        ASSERT_TRUE(Until([&] { return std::abs(X(hero) - EndX(towardStart)) < 0.5f; }));
    EXPECT_TRUE(hero->IsAlive());
}

TEST_F(Lane, AMarchingUnitWaitsAtABuildingThatItCannotFight) {
    Building({.row = R"({"size": 300})"});
    const auto hero = Hero({.x = -2, .inst = {.ai = "march"}});
    Pass(6);
    // The building stands at 0 with a size of 300, so the hero halts about 0.7 units before it.
    // That takes less than two of the six seconds, and the rest shows that it stays there.
    EXPECT_NEAR(X(hero), -300 / kBattleDistancePerUnit, 0.01f);
    EXPECT_TRUE(hero->IsAlive());
}

TEST_F(Lane, SkillStatesTakeTheUnitOverAndGiveItBack) {
    const auto hero = Hero(Soldier(0));
    ComponentState& state = *hero->GetStateComponent();
    Pass(1);

    state.AddSkillState(eState::coma, nullptr);
    // The coma takes hold at an evaluation, so one is let pass before the position is noted.
    // Otherwise the last steps of the march would count as movement under the coma.
    Evaluate();
    const float stunnedAt = X(hero);
    Pass(1);
    EXPECT_EQ(X(hero), stunnedAt);
    state.RemoveSkillState(eState::coma);

    state.AddSkillState(eState::fear, nullptr);
    Pass(2);
    // Two seconds of fear drive the hero back about 2 units. Four seconds of marching then make up
    // for that and bring it about 2 units beyond the place of the coma.
    EXPECT_LT(X(hero), stunnedAt - 1.5f);
    state.RemoveSkillState(eState::fear);
    Pass(4);
    EXPECT_GT(X(hero), stunnedAt + 1.5f);
}

TEST_F(Lane, AQueuedSkillIsCastOnceAndTheNormalAttackGoesOn) {
    AddRows("Skill", R"([{"name": "cleave", "type": 1, "flag": 1, "useRange": 300, "cooldown": 1,
        "targetDist": "fx", "factionAssist": "enemy", "maxTargets": 1, "beforeTime": 0.1, "afterTime": 0.1}])");
    const auto hero = Hero(Soldier(0));
    // The many hit points keep the target alive through all the casts, so the list is not cut
    // short by a victory.
    Monster({.x = 0.5f, .attrs = R"({"hpMax": 9999})"});
    // This refers to the growing list itself, so the lambdas below see each new cast.
    const Names& casts = CastsOf(hero);

    ASSERT_TRUE(Until([&] { return casts.size() == 1; }));
    // The choice is made after the first slash, so cleave comes second and is used up by that one
    // cast.
    hero->GetSkillComponent()->SetSelectedSkillName("cleave");
    ASSERT_TRUE(Until([&] { return casts.size() == 4; }));
    EXPECT_EQ(casts, (Names{"slash", "cleave", "slash", "slash"}));

    // In the state still, the chosen cleave is not cast, yet slash goes on: two more casts come
    // and the count of cleave stays at 1.
    hero->GetStateComponent()->AddSkillState(eState::still, nullptr);
    hero->GetSkillComponent()->SetSelectedSkillName("cleave");
    ASSERT_TRUE(Until([&] { return casts.size() == 6; }));
    EXPECT_EQ(std::ranges::count(casts, "cleave"), 1);
}

TEST_F(Lane, TheThirdHitTakenTriggersACounterAttack) {
    AddRow("Skill", {{"name", "counter"},
                     {"type", static_cast<int>(eSkillType::trigger)},
                     {"flag", 1},
                     {"useRange", 300},
                     {"triggerType", "damageCount"},
                     {"triggerValue", "3"},
                     {"targetDist", "fx"},
                     {"factionAssist", "enemy"},
                     {"maxTargets", 1},
                     {"beforeTime", 0.1},
                     {"afterTime", 0.1}});
    const auto hero = Hero({.skills = {"slash", "counter"}, .inst = {.ai = "march#fight"}});
    Monster({.x = 0.5f,
             .attrs = R"({"hpMax": 9999, "atk": 10, "atkSpeed": 3})",
             .skills = {"slash"},
             .inst = {.ai = "guard"}});
    const Names& casts = CastsOf(hero);

    int hits = 0;
    // The listener counts the same event that tells of damage taken. Until stops at the first
    // counter cast, so 3 means that it came neither a hit too early nor too late.
    hero->GetEventComponent()->AddListener<eLocalEvent::damaged>({this, [&](AvatarBase*, int) { ++hits; }});
    ASSERT_TRUE(Until([&] { return std::ranges::count(casts, "counter") > 0; }));
    EXPECT_EQ(hits, 3);
}

TEST_F(Lane, TheEndOfTheLevelStopsEveryone) {
    const auto hero = Hero(Soldier(0));
    Pass(1);
    Messenger::Broadcast(Messenger::eEvent::levelend, 1);
    // The position is read straight after the message, with no frame between, so even one more
    // step of marching would be noticed.
    const float stoppedAt = X(hero);
    Pass(1);
    EXPECT_EQ(X(hero), stoppedAt);
    EXPECT_EQ(Active(hero), Type::start);
}

}  // namespace
}  // namespace Tavrin::test
