// The combat behaviours other than that of the lanes.
#include <set>

#include "AIFixture.h"
#include "battle/ai/AIGeometry.h"
#include "battle/ai/combat/AICombat.h"
#include "battle/ai/combat/BackAroundPath.h"
#include "battle/ai/pve/AIPVECombat.h"
#include "battle/ai/pve/CombatStates.h"
#include "battle/scene/effects/DamageWarning.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentController.h"
#include "core/DebugManager.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/time/Random.h"

namespace Tavrin::test {
namespace {

using base::Json;

// These behaviours ask their unit to turn before they cast, which nothing on a lane answers. Here a unit that
// is asked turns within the frame.
class Combat : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        turner_ = engine::SceneObject::Create("turner")->AddComponent<Turner>();
    }

    // Counts the lines logged from now on that begin with `prefix`.
    const int& CountLogged(std::string prefix) {
        // Every call adds to the same counter, so a test should count one prefix only. The
        // reference stays live and grows as lines arrive.
        engine::Log::Listen({this, [this, prefix = std::move(prefix)](const engine::LogEntry& entry) {
                                 logged_ += entry.message.starts_with(prefix);
                             }});
        return logged_;
    }

    struct Turner : engine::Behaviour {
        void OnUpdate() override {
            for (const AvatarPtr& unit : Units().GetAvatarList()) {
                auto& request = unit->GetActionComponent()->lookInfo;
                // The exchange clears the flag as it reads it, so one request turns the unit once
                // and a later one can be told apart.
                if (request && std::exchange(request->ShouldLookat, false))
                    unit->Owner()->SetForward(request->vLookatDest);
            }
        }
    };

    // A skill that takes 0.4 s and reaches 500, about 1.2 in the world.
    static void AddSkill(const std::string& name, int prior,
                         std::initializer_list<Json::Member> changes = {}) {
        Json row = Json::Object({{"name", name},
                                 {"type", 1},
                                 {"flag", 1},
                                 {"useRange", 500},
                                 {"targetDist", "x"},
                                 {"factionAssist", "self#friend#enemy"},
                                 {"maxTargets", 1},
                                 {"beforeTime", 0.2},
                                 {"afterTime", 0.2},
                                 {"autoUseSkillPrior", prior}});
        // Set replaces a member that is already there, so a test can override any of the values
        // above as well as add others.
        for (const auto& [key, value] : changes) row.Set(key, value);
        AddRows("Skill", Json::Array({row}).ToString());
    }

    // Entered by its conditions, or the default when it has none.
    AvatarPtr Fighter(const std::string& type, const std::string& conds, const std::string& stateData,
                      UnitSpec recipe) {
        // The running number gives each fighter a row of its own; two of the same type in one test
        // would otherwise share a name while needing different conditions or state data.
        recipe.inst.ai = type + std::to_string(++rows_);
        AddRow("AI", {{"name", recipe.inst.ai},
                      {"type", type},
                      {"conds", conds},
                      {"stateData", stateData},
                      {"isDefault", conds.empty() ? 1 : 0},
                      {"actionsWaitCheckTime", 999}});
        return Hero(recipe);
    }

    // Holds while an enemy is within 9999. A fighter entered by this alone has no default to fall
    // back on, so it is left without a behaviour once the enemies are gone.
    static constexpr const char* kSeesEnemy = "t=0_EnemyFoundDist<9999";
    engine::Ref<Turner> turner_;
    int logged_ = 0;

private:
    int rows_ = 0;
};

TEST_F(Combat, AFighterTurnsCastsItsBestReadySkillAndRests) {
    AddSkill("jab", 0);
    AddSkill("smash", 2, {{"cooldown", 60}});
    AddSkill("never", -1);
    const auto enemy = Monster({.x = 1});
    const auto unit = Fighter("combat", kSeesEnemy, "WoodenTime|2,moveAroundProbability|1",
                              {.skills = {"jab", "smash", "never"}});
    const Names& casts = CastsOf(unit);

    // With nobody answering its request to turn, the fighter must hold its cast back, however
    // ready the skill is.
    turner_->SetEnabled(false);
    Pass(2);
    EXPECT_TRUE(casts.empty());
    turner_->SetEnabled(true);
    ASSERT_TRUE(Until([&] { return !casts.empty(); }, 1));
    // A cast takes 0.4 s and the rest 2 s, so the second cast is due about 2.4 s after the first:
    // not yet at 2.3, done by 3.3. By then smash is still cooling, which leaves jab; the negative
    // priority keeps the third skill out altogether.
    Pass(2.3f);
    EXPECT_EQ(casts, Names{"smash"});
    Pass(1);
    EXPECT_EQ(casts, (Names{"smash", "jab"}));

    // The only enemy dies, so the entry condition fails.
    SetHp(enemy, 0);
    Evaluate(2);
    EXPECT_EQ(Active(unit), Type::start);
}

TEST_F(Combat, TiedSkillsAreDrawnAndCoolingOnesWait) {
    AddSkill("left", 1);
    AddSkill("right", 1);
    AddSkill("late", 5, {{"cooldown", 15}});
    // With skillCDCooling set, a skill starts out cooling. The skill late has the highest priority
    // but is held back for its 15 s, so it is missing after 14 s and cast once by 16 s. Until then
    // the two tied skills are drawn at random, and both must turn up.
    AddRows("AI", R"([{"name": "fool", "type": "foolCombat", "isDefault": 1, "skillCDCooling": 1}])");
    const Names& casts = CastsOf(Hero({.skills = {"left", "right", "late"}, .inst = {.ai = "fool"}}));
    Pass(14);
    EXPECT_EQ(std::set(casts.begin(), casts.end()), (std::set<std::string>{"left", "right"}));
    Pass(2);
    EXPECT_EQ(std::ranges::count(casts, "late"), 1);
}

TEST_F(Combat, AFoolWalksForwardOnlyBetweenCasts) {
    AddSkill("swing", 0, {{"cooldown", 2}});
    const auto fool = Fighter("foolCombat", "", "move|1", {.skills = {"swing"}});
    Evaluate();
    ASSERT_TRUE(fool->GetSkillComponent()->IsSkillUsing());
    // The fighter faces along z, so z shows whether it walks. It must stand still during the 0.4 s
    // of the cast and move on while the skill cools for 2 s.
    const float castAt = fool->position().z;
    Evaluate(2);
    EXPECT_EQ(fool->position().z, castAt);
    Pass(1);
    EXPECT_GT(fool->position().z, castAt + 0.5f);
}

TEST_F(Combat, TheStrategiesWalkToTheFrontOrRoundToTheBack) {
    AddSkill("poke", 0, {{"useRange", 4}});
    const auto enemy = Monster({.x = 5});
    const auto front = Fighter("combat", kSeesEnemy, "moveAroundProbability|1", {.skills = {"poke"}});
    const auto back = Fighter("combat", kSeesEnemy, "moveBackAroundProbability|1", {.skills = {"poke"}});

    ASSERT_TRUE(Until([&] { return front->Agent()->IsMoving(); }, 1));
    // The place in front lies between 0.2 and 0.5 of the range of 4 before the enemy, so x is from
    // 3 to 4.2.
    EXPECT_NEAR(front->Agent()->moveDest.x, 5 - 4 * 0.35f, 4 * 0.15f);
    // The way round leads through points at the side first, so this waits for the last one, beyond
    // 7.4 and behind the enemy.
    EXPECT_TRUE(Until([&] { return back->Agent()->moveDest.x > 5 + 4 * 0.6f; }, 2));

    BackAroundPath path;
    // The walker is at 0 and the enemy at 5. Four points go round on a circle of radius 6, at 84,
    // 108, 132 and 156 degrees from the walker's side; the fifth lies straight behind, at 5 + 4 *
    // 0.75 = 8.
    path.Plan(*Hero(), *enemy, 4, 0.75f, 1);
    ASSERT_EQ(path.Points().size(), 5);
    for (int step = 0; step < 4; ++step) {
        const engine::Vec3 offset = path.Points()[step] - enemy->position();
        EXPECT_NEAR(engine::Length(offset), 6, 0.001f);
        EXPECT_NEAR(engine::Angle(offset, -engine::kRight), 84 + 24 * step, 0.01f);
    }
    EXPECT_EQ(path.Points().back(), engine::Vec3(8, 0, 0));
}

TEST_F(Combat, AFreePlaceIsFoundRoundTheTarget) {
    const auto walker = Hero({.x = -5});
    const auto blocker = Hero({.x = -2});
    const engine::Vec3 taken{-2, 0, 0};
    // The wanted place is occupied, so it is turned about the target, keeping its distance of 2.
    // An x below -1.5 means a turn of less than about 41 degrees: a free place near the wanted
    // one, not just anywhere on the circle.
    const engine::Vec3 place = AIBase::GetRotateNearPos({blocker.get()}, 0.2f, engine::kZero, taken, *walker);
    EXPECT_NEAR(engine::Length(place), 2, 0.001f);
    EXPECT_FALSE(StandsInTheWay(*blocker, place, *walker));
    EXPECT_LT(place.x, -1.5f);
    // With a spacing of 0 the blocker does not count, and the wanted place comes back unchanged.
    EXPECT_EQ(AIBase::GetRotateNearPos({blocker.get()}, 0, engine::kZero, taken, *walker), taken);
}

TEST_F(Combat, ACautiousFighterBacksOffAndCastsFromItsBand) {
    AddSkill("shoot", 0, {{"useRange", 3000}});
    Monster({.x = 1});
    // The fighter wants to be 3 to 4 away from its enemy at x = 1. The one at 0 is too near and
    // has to back off to -2, while the one at 4.5 is 3.5 away and casts where it stands. The gap
    // of 60 s rules out casts on the way.
    const std::string band = "cautiousDis|3,moveDis|4,skillGapTimeWhileMoving|60,CheckInRangeTimegap|2.6";
    const auto crowded = Fighter("cautiousCombat", kSeesEnemy, band, {.skills = {"shoot"}});
    const auto atEase = Fighter("cautiousCombat", kSeesEnemy, band, {.x = 4.5f, .skills = {"shoot"}});
    const Names& crowdedCasts = CastsOf(crowded);
    // The lists are kept in a deque, so adding this one leaves the reference to the first valid.
    const Names& easyCasts = CastsOf(atEase);

    ASSERT_TRUE(Until([&] { return !crowdedCasts.empty(); }, 10));
    EXPECT_LE(X(crowded), -2);
    EXPECT_FALSE(easyCasts.empty());
    EXPECT_EQ(X(atEase), 4.5f);
}

TEST_F(Combat, ACautiousFighterPausesToCastOnItsWayOnlyWhenItsSkillReaches) {
    AddSkill("shoot", 0, {{"useRange", 3000}});
    AddSkill("stab", 0, {{"useRange", 100}});
    Monster({.x = 1});
    // The same band as above, but with a gap of 0.5 s, so that a pause falls due before the
    // fighter has reached -2.
    const std::string band = "cautiousDis|3,moveDis|4,skillGapTimeWhileMoving|0.5,CheckInRangeTimegap|2.6";
    const auto archer = Fighter("cautiousCombat", kSeesEnemy, band, {.skills = {"shoot"}});
    // The spearman has a lane and an enemy of its own, so neither fighter affects the other's
    // distances.
    const auto spearman = Fighter("cautiousCombat", kSeesEnemy, band, {.lane = 1, .skills = {"stab"}});
    Monster({.lane = 1, .x = 1});
    const Names& shots = CastsOf(archer);
    const Names& stabs = CastsOf(spearman);

    ASSERT_TRUE(Until([&] { return !shots.empty(); }, 10));
    EXPECT_GT(X(archer), -2) << "cast on the way, before the band";
    ASSERT_TRUE(Until([&] { return X(spearman) <= -2; }, 10));
    EXPECT_TRUE(stabs.empty()) << "a pause without reach is dropped";
}

TEST_F(Combat, ATauntedFighterTurnsOnItsLatestEnemyTaunter) {
    AddSkill("jab", 0);
    const auto unit = Fighter("sneerCombat", "t=0_SneeredEnemyCount=1", "", {.skills = {"jab"}});
    const auto first = Monster({.x = 1});
    const auto second = Monster({.x = -1});
    // Looked up by type because the behaviour is not active before an enemy has taunted the unit.
    const auto& behaviour = static_cast<AICombat&>(*AI(unit).FindAI(Type::sneerCombat));
    // The order matters, as all taunts go to one unit. An ally's taunt changes nothing, neither
    // before there is a target nor after; a later enemy replaces the earlier one.
    const std::pair<AvatarPtr, AvatarPtr> taunts[] = {
        {Hero(), nullptr}, {first, first}, {Hero(), first}, {second, second}};
    for (const auto& [taunter, target] : taunts) {
        unit->GetEventComponent()->Broadcast<eLocalEvent::useSneerSkill>(taunter.get());
        Evaluate(3);
        EXPECT_EQ(behaviour.targetAvatar(), target.get());
    }
}

TEST_F(Combat, ATotemCastsWhatReachesItsLivingMaster) {
    AddSkill("touch", 9, {{"useRange", 100}});
    AddSkill("mend", 1);
    AddSkill("bless", 1);
    const auto master = Hero({.x = 1});
    // The skill touch has the highest priority but does not reach the master 1 away. Of the two
    // tied skills the one listed first is cast each time, where a fool would draw.
    const auto totem = Fighter("totem", "", "WoodenTime|2", {.skills = {"touch", "mend", "bless"}});
    totem->IsSummonAvatar = true;
    totem->masterAvatar = master;
    const Names& casts = CastsOf(totem);

    // The same timing as for the fighter: 0.4 s of cast and 2 s of rest put the second cast at
    // about 2.4 s.
    Pass(2.3f);
    EXPECT_EQ(casts, Names{"mend"});
    Pass(1);
    EXPECT_EQ(casts, (Names{"mend", "mend"}));
    SetHp(master, 0);
    Pass(5);
    EXPECT_EQ(casts.size(), 2);
}

// Runs the test below once for each of the two behaviour types, which must cast in the same order.
class ComboFighter : public Combat, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Types, ComboFighter, testing::Values("heroCombatAndMove", "pveCombat"));

TEST_P(ComboFighter, OpensWithItsBestSkillAndThenRunsItsCombo) {
    AddSkill("one", 0, {{"groupsubid", 0}});
    AddSkill("two", 0, {{"groupsubid", 1}});
    // The skill special comes first by its priority, and its cooldown of 60 s keeps it from coming
    // again. The skill costly ranks higher still but is passed over because of its cost in hit
    // points.
    AddSkill("special", 3, {{"groupid", 1}, {"cooldown", 60}});
    AddSkill("costly", 9, {{"groupid", 2}, {"attrCost", "hp|500"}});
    Monster({.x = 1});
    // The combo skills are listed in reverse, so the expected order can only come from groupsubid.
    // After two the combo starts over with one.
    const Names& casts =
        CastsOf(Fighter(GetParam(), "", "", {.skills = {"two", "one", "special", "costly"}}));
    ASSERT_TRUE(Until([&] { return casts.size() == 4; }, 10));
    EXPECT_EQ(casts, (Names{"special", "one", "two", "one"}));
}

TEST_F(Combat, AHeroWalksToAStandingPointWithinReachAndCastsFromThere) {
    AddSkill("jab", 0);
    const auto enemy = Monster({.x = 4});
    const auto hero = Fighter("heroCombatAndMove", "", "", {.skills = {"jab"}});
    const Names& casts = CastsOf(hero);
    ASSERT_TRUE(Until([&] { return !casts.empty(); }, 10));
    // The row's range of 500 is not in world units, so the reach is worked out for this hero
    // before it is compared with a distance.
    const float reach = SkillInfo::GetUseRange(SkillInfo::byName()["jab"].get(), hero.get());
    EXPECT_GT(X(hero), 2);
    EXPECT_LT(DistanceBetween(*hero, *enemy), reach);
}

TEST_F(Combat, AHeroStandsBackWhileThePlayerSteers) {
    AddSkill("jab", 0);
    Monster({.x = 1});
    const auto hero = Fighter("heroCombatAndMove", "", "", {.skills = {"jab"}});
    const Names& casts = CastsOf(hero);
    // The enemy is within reach from the start, so only the player's control can hold the casts
    // back. Once it is released, the behaviour must resume by itself.
    hero->GetCtrlComponent()->SetInControl(true);
    Pass(2);
    EXPECT_TRUE(casts.empty());
    hero->GetCtrlComponent()->SetInControl(false);
    EXPECT_TRUE(Until([&] { return !casts.empty(); }, 2));
}

// A disabled agent refuses new walks but goes on with the one under way, which is still the behaviour's own.
TEST_F(Combat, AHerosWalkStopsWhenThePlayerSteersAlsoAfterARefusedOne) {
    AddSkill("jab", 0);
    Monster({.x = 6});
    const auto hero = Fighter("heroCombatAndMove", "", "", {.skills = {"jab"}});
    ASSERT_TRUE(Until([&] { return hero->Agent()->IsMoving(); }, 5));
    hero->SetEnableAgentCollider(false);
    Pass(1);
    ASSERT_TRUE(hero->Agent()->IsMoving());
    hero->GetCtrlComponent()->SetInControl(true);
    // The behaviour notices the player's control only when it is evaluated, so the position is
    // taken after that.
    Evaluate();
    const float before = X(hero);
    Pass(0.5f);
    EXPECT_FALSE(hero->Agent()->IsMoving());
    EXPECT_EQ(X(hero), before);
}

TEST_F(Combat, APveFighterMovesByThePatternThatItRolls) {
    AddSkill("poke", 0, {{"useRange", 2}});
    const auto enemy = Monster({.x = 3});
    const auto firstPointOf = [&](const std::string& stateData) {
        const auto unit = Fighter("pveCombat", "", stateData, {.skills = {"poke"}});
        Until([&] { return unit->Agent()->IsMoving(); }, 2);
        // A unit that has not set out within 2 s still has a zero destination, so the result is
        // then the enemy's position negated. The last check relies on this.
        return unit->Agent()->moveDest - enemy->position();
    };
    const std::string tactics =
        "moveTacticsProbability|1,tacticsMoveKeepDis|5,tacticsMoveTimeMinSeconds|9,tacticsMoveTimeMaxSeconds|"
        "9";

    const engine::Vec3 onRing = firstPointOf(tactics);
    EXPECT_NEAR(engine::Length(onRing), 5, 0.001f);
    // Angles are measured from the side on which the fighter stands. Tactics begin 30 degrees
    // round a ring of radius 5; the way to the back begins at 84, like the path planned above.
    EXPECT_NEAR(engine::Angle(onRing, -engine::kRight), 30, 0.01f);
    EXPECT_NEAR(engine::Angle(firstPointOf("moveBackAroundProbability|1"), -engine::kRight), 84, 0.01f);
    // Too near for tactics, it walks straight up instead.
    const engine::Vec3 inFront = firstPointOf(tactics + ",tacticsMoveLimtDis|4");
    EXPECT_NEAR(inFront.x, -1.6f, 0.4f);
    EXPECT_EQ(inFront.z, 0);
    // One that is always sluggish never sets out.
    EXPECT_EQ(firstPointOf("sluggishProbability|2,sluggishStayMaxTime|0.3"), -enemy->position());
}

TEST_F(Combat, APveFighterDodgesOutOfAWarningArea) {
    const auto level = engine::SceneObject::Create("level")->AddComponent<LevelBehaviour>();
    const auto area = engine::SceneObject::Create("area")->AddComponent<DamageWarning>();
    area->diameter = 1;
    level->RefreshWarningArea(area);
    const auto nimble = Fighter("pveCombat", "", "dodgeProbability|1", {});
    // Both start inside the area at the origin and differ only in their probability, so the second
    // shows that leaving is the dodge and nothing else.
    const auto slow = Fighter("pveCombat", "", "dodgeProbability|0", {});

    EXPECT_TRUE(Until([&] { return !level->IsAvatarInWarningsArea(nimble->position()); }));
    EXPECT_EQ(X(slow), 0);
}

TEST_F(Combat, ACautiousFighterReadsItsDataAgainOnceItsTargetIsFixed) {
    Monster({.x = 1});
    DebugManager::switches().enableLogWarning = true;
    // Counting has to start before the fighter is made, since the total includes what is logged
    // while it is set up. Without skills the behaviour warns as it reads its data, so the number
    // of lines tells how often it did.
    const int& warnings = CountLogged("there is no normal or zero cd Time skill");
    const auto unit = Fighter("cautiousCombat", kSeesEnemy, "cautiousDis|3,moveDis|4", {});
    ASSERT_TRUE(Until([&] { return Active(unit) == Type::cautiousCombat; }, 2));
    EXPECT_EQ(warnings, 2);
}

TEST_F(Combat, AFoolReadsItsDataAgainAsItEnters) {
    Monster({.x = 1});
    DebugManager::switches().enableLogWarning = true;
    const int& warnings = CountLogged("there is no normal or zero cd Time skill");
    const auto fool = Fighter("foolCombat", kSeesEnemy, "", {});
    // A copy, unlike the live reference above. It sets apart what was logged while the fighter was
    // made, so that only the lines from entering count.
    const int beforeEntering = warnings;
    ASSERT_TRUE(Until([&] { return Active(fool) == Type::foolCombat; }, 2));
    EXPECT_EQ(warnings - beforeEntering, 2);
}

TEST_F(Combat, ATotemReadsItsDataAgainAsItStartsToRun) {
    Monster({.x = 1});
    DebugManager::switches().enableLogWarning = true;
    const int& warnings = CountLogged("there is no normal or zero cd Time skill");
    const auto totem = Fighter("totem", kSeesEnemy, "WoodenTime|2", {});
    totem->IsSummonAvatar = true;
    // The totem needs a living master to act for, so it gets one before the first evaluation.
    totem->masterAvatar = Hero({.x = -1});
    const int beforeEntering = warnings;
    ASSERT_TRUE(Until([&] { return Active(totem) == Type::totem; }, 2));
    EXPECT_EQ(warnings - beforeEntering, 2);
}

TEST_F(Combat, ADodgeDrawsItsFirstAngleThoughItStaysInPlace) {
    const auto unit = Fighter("pveCombat", "", "", {});
    ASSERT_TRUE(Until([&] { return Active(unit) == Type::pveCombat; }, 2));
    auto& ai = static_cast<AIPVECombat&>(*AI(unit).ActiveAI());
    AIPVEStateCombat combat(ai);
    AIPVEStateDoDge dodge(ai, combat);
    // The same seed gives the same sequence, so equal second draws show that entering used up
    // exactly one number, though no warning area makes it move. Adding or dropping a draw in there
    // would shift all later ones.
    engine::Random::Seed(7);
    dodge.EnterState();
    // The wide range makes it unlikely that two different places in the sequence agree by chance.
    const int afterEntering = engine::Random::Range(0, 1 << 30);
    engine::Random::Seed(7);
    engine::Random::Range(0, 360);
    EXPECT_EQ(afterEntering, engine::Random::Range(0, 1 << 30));
}

}  // namespace
}  // namespace Tavrin::test
