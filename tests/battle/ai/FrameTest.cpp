// Loading behaviours, their conditions, and handing control from one to another.
#include "AIFixture.h"
#include "battle/units/components/ComponentAction.h"
#include "engine/resources/Resources.h"

namespace Tavrin::test {
namespace {

// Wary builds a unit with a conditional retreat beside a plain idle, so a test learns whether a
// condition held by looking at which of the two is active.
class AIFrame : public AIFixture {
protected:
    // A unit that idles until `conds` holds, and then retreats.
    AvatarPtr Wary(const std::string& conds, UnitSpec recipe = {}) {
        // The counter gives each call a row name of its own, wary1 and then wary2, so one test can
        // hold several units with different conditions.
        const std::string name = "wary" + std::to_string(++rows_);
        AddRow("AI", {{"name", name}, {"type", "retreat"}, {"prior", 2}, {"conds", conds}});
        // The ai list is split at '#'. This assignment replaces any ai the recipe brought along.
        recipe.inst.ai = "idle#" + name;
        return Hero(recipe);
    }

private:
    int rows_ = 0;
};

TEST_F(AIFrame, BadRowsAreLoggedAndTheRestLoads) {
    AddRows("AI", R"([{"name": "odd", "type": "dance"}, {"name": "edge", "type": "end"}])");
    // The list of the instance wins over the row's march. The doubled '#' makes an empty entry,
    // which is passed over without a log line, so the three bad names give three errors and idle
    // is what remains.
    const auto unit = Hero({.row = R"({"ai": "march"})", .inst = {.ai = "ghost##odd#edge#idle"}});
    EXPECT_EQ(Active(unit), Type::idle);
    // The lookup of an absent type logs an error too, so it has to run before TakeErrors for the
    // fourth message to be there.
    EXPECT_EQ(AI(unit).GetAI(Type::goal), nullptr);
    EXPECT_EQ(TakeErrors(), (Names{"cannot find ai, name:ghost", "dance is not defined.",
                                   "end is not defined.", "No AI found : goal"}));
    // A unit without any ai cannot be enabled.
    EXPECT_FALSE(AI(Hero()).Enable());
}

TEST_F(AIFrame, ACollectionWhoseConditionsWereAllDroppedHolds) {
    // A condition reads t=gap_Name, then an operator and a number, and '|' separates conditions.
    // Each of these six breaks that form or uses a name that is refused, so each is dropped, while
    // the row itself still loads.
    const auto unit = Wary("NoCondition|t_NoCondition|t=0_HPPercentLost>|t=0_Start>x|t=0_End>1|t=0_2>1");
    const std::string failed = "AIUserData::Load failed : ", invalid = "AIUserData::Load invalide type : ";
    EXPECT_EQ(TakeErrors(),
              (Names{failed + "NoCondition", failed + "t_NoCondition", failed + "HPPercentLost>",
                     failed + "Start>x", invalid + "End>1 : End", invalid + "2>1 : 2"}));
    // Conditions are looked at once in tickRate frames. One frame short of that the unit still
    // idles, and the next frame brings the evaluation in which the emptied collection holds.
    Step(ComponentAI::tickRate - 1);
    EXPECT_EQ(Active(unit), Type::idle);
    Step();
    EXPECT_EQ(Active(unit), Type::retreat);
}

TEST_F(AIFrame, ConditionsMeasureTheBattle) {
    const auto enemy = Monster({.x = 2});
    // Conditions joined by '|' must hold together, while '#' separates alternatives. The missing
    // 40 percent satisfies >=30, yet the sneer count beside it fails the pair; after '#' the
    // hatred check is enough by itself. An empty text does not hold, unlike a collection that lost
    // its conditions while loading.
    const std::pair<const char*, bool> cases[] = {
        {"t=0_EnemyFoundDist<=0", true},  // 851 away, and the view reaches 1000.
        {"t=0_EnemyFoundDist<=800", false},
        {"t=0_HPPercentLost>=30", true},
        {"t=0_HPPercentLost>50", false},
        {"t=0_HPPercentLost>=30|t=0_SneeredEnemyCount=1", false},
        {"t=0_SneeredEnemyCount=1#t=0_CheckHatredEnemy=1", true},
        {"t=0_UsingSpirit>=0", false},  // It has no spirit to change to.
        {"t=0_Start<0", true},
        {"", false}};
    for (const auto& [conds, holds] : cases) {
        const auto unit = Wary(conds);
        // With 60 of 100 points left, 40 percent is lost, which lies between the limits 30 and 50
        // used above.
        SetHp(unit, 60);
        // The hit of 0 names the enemy as the one who struck, which the hatred check needs, and
        // leaves the 60 points as they were set.
        unit->GetEventComponent()->Broadcast<eLocalEvent::damaged>(enemy.get(), 0);
        Evaluate();
        EXPECT_EQ(Active(unit), holds ? Type::retreat : Type::idle) << conds;
    }
    // Enemies are looked for in the unit's own lane, so even a limit of 9999 finds nobody from
    // lane 1, although the enemy is as near as before.
    const auto alone = Wary("t=0_EnemyFoundDist<9999", {.lane = 1});
    Evaluate();
    EXPECT_EQ(Active(alone), Type::idle);
}

TEST_F(AIFrame, AConditionWithAGapHoldsOnlyWhenTheGapRunsOut) {
    // The gap of rest is 0, so it holds at each evaluation and is there to fall back on. The
    // higher priority of flee counts just in the evaluation in which its own gap of 0.4 seconds
    // has run out.
    AddRows("AI", R"([{"name": "rest", "type": "idle", "prior": 1, "conds": "t=0_NoCondition"},
                      {"name": "flee", "type": "retreat", "prior": 2, "conds": "t=0.4_NoCondition"}])");
    const auto unit = Hero({.inst = {.ai = "rest#flee"}});
    std::string seen;
    for (int evaluation = 0; evaluation < 6; ++evaluation) {
        Evaluate();
        seen += Active(unit) == Type::retreat ? 'F' : '.';
    }
    // The gap is over by the fourth evaluation and then starts anew, so the fifth returns to rest
    // and the sixth is still too early for another retreat.
    EXPECT_EQ(seen, "...F..");
}

TEST_F(AIFrame, EqualPrioritiesTakeTurns) {
    // Both rows hold at every evaluation with the same priority, so a choice by priority and list
    // order alone would pick the first one each time.
    AddRows("AI", R"([{"name": "a", "type": "idle", "prior": 1, "conds": "t=0_NoCondition"},
                      {"name": "b", "type": "retreat", "prior": 1, "conds": "t=0_NoCondition"}])");
    const auto unit = Hero({.inst = {.ai = "a#b"}});
    for (const Type expected : {Type::idle, Type::retreat, Type::idle, Type::retreat}) {
        Evaluate();
        EXPECT_EQ(Active(unit), expected);
    }
}

TEST_F(AIFrame, ADefaultBehaviourGivesWayAfterItsLeaveAnimation) {
    AddRows("AI", R"([{"name": "polite", "type": "idle", "isDefault": 1, "stateData": "leaveAnim|attack"},
                      {"name": "flee", "type": "retreat", "prior": 2, "conds": "t=0_NoCondition"}])");
    const auto unit = Hero({.inst = {.ai = "polite#flee"}});
    // By now flee has won, but polite has a leave animation to play first and stays the active
    // behaviour while it runs.
    Evaluate(2);
    EXPECT_EQ(Active(unit), Type::idle);
    EXPECT_EQ(unit->Agent()->LastAnimName(), "attack");
    // The end of the animation is reported by hand. The retreat takes over inside this call,
    // without waiting for another evaluation.
    AI(unit).OnAnimEnd();
    EXPECT_EQ(Active(unit), Type::retreat);
}

// Only the default behaviour is let go as it was asked to go; another one ends as if it left by itself, so
// the next behaviour is chosen as soon as its leave animation is over.
TEST_F(AIFrame, ABehaviourSetAsideHandsOnAtTheEndOfItsLeaveAnimation) {
    AddRows("AI", R"([{"name": "shy", "type": "idle", "prior": 2, "conds": "t=0_NoCondition",
                       "stateData": "leaveAnim|attack"}])");
    const auto unit = Hero({.inst = {.ai = "idle#shy"}});
    Evaluate();
    // Both behaviours are of type idle, so the type cannot tell them apart. IsDefault shows that
    // shy is the one running before it is set aside.
    ASSERT_FALSE(AI(unit).ActiveAI()->IsDefault);
    AI(unit).SetTempAI("idle");
    EXPECT_EQ(unit->Agent()->LastAnimName(), "attack");
    AI(unit).OnAnimEnd();
    ASSERT_EQ(Active(unit), Type::idle);
    EXPECT_TRUE(AI(unit).ActiveAI()->IsDefault);
}

// A unit is facing a direction only once it has been asked to look somewhere.
TEST_F(AIFrame, AUnitNeverAskedToLookFacesNoDirection) {
    const auto unit = Hero({.inst = {.ai = "idle"}});
    Evaluate();
    const AIBase& ai = *AI(unit).ActiveAI();
    const engine::Vec3 ahead = unit->Owner()->Forward();
    // The answer is no even for the direction in which the unit already points, because no look
    // has been asked for yet.
    EXPECT_FALSE(ai.isLookingAtDest(ahead));
    unit->GetActionComponent()->SetLookAtDest(false, engine::kZero);
    EXPECT_TRUE(ai.isLookingAtDest(ahead));
    // The opposite direction fails after the request, so the directions are really compared and
    // the request alone is not enough.
    EXPECT_FALSE(ai.isLookingAtDest(-ahead));
}

TEST_F(AIFrame, ADefaultMoveGivesWayOnItsWalkAndAtItsPoint) {
    AddRows("AI", R"([{"name": "home", "type": "move", "isDefault": 1},
                      {"name": "flee", "type": "retreat", "prior": 2, "conds": "t=1_NoCondition"}])");
    // One unit has five units of way to go and the other starts at its point, so the change is
    // seen both during the walk and after it.
    const auto far = Hero({.x = 5, .inst = {.ai = "home#flee"}});
    const auto there = Hero({.inst = {.ai = "home#flee"}});
    Pass(0.5f);
    // Half a second at about one unit per second brings it from 5 to 4.5. The one-second gap of
    // flee is still running, so this is the default walk.
    EXPECT_NEAR(X(far), 4.5f, 0.1f);
    Pass(1);
    EXPECT_EQ(Active(far), Type::retreat);
    EXPECT_EQ(Active(there), Type::retreat);
}

TEST_F(AIFrame, AutoCombatIsSwitchedForOneHero) {
    const auto hero = Hero({.inst = {.ai = "idle"}});
    const auto other = Hero({.inst = {.ai = "idle"}});
    Messenger::Broadcast(Messenger::eEvent::openAutoCombat, false, hero.get());
    Evaluate(2);
    // Switching off puts this hero into the start behaviour, while the other one, not named in the
    // message, goes on idling.
    EXPECT_EQ(Active(hero), Type::start);
    EXPECT_EQ(Active(other), Type::idle);
    Messenger::Broadcast(Messenger::eEvent::openAutoCombat, true, hero.get());
    // Switching on again takes effect within the broadcast, with no evaluation in between.
    EXPECT_EQ(Active(hero), Type::idle);
}

TEST_F(AIFrame, ARevivedUnitMarchesOn) {
    const auto hero = Hero({.inst = {.ai = "march"}});
    // This has to be set before the hit points reach 0, since it decides what that death leads to.
    hero->SetAutoRelive();
    SetHp(hero, 0);
    Pass(2);
    // Two seconds of marching make about 2 units, so a limit of 1.5 leaves less than half a second
    // for dying and coming back.
    EXPECT_GT(X(hero), 1.5f);
}

TEST_F(AIFrame, ACastMayReplaceTheBehaviourThatMadeIt) {
    // The skill puts this one-second coma on its own caster, so the fight behaviour loses the unit
    // through the very cast it made.
    AddRow("SkillEffect", {{"name", "daze"}, {"skillState", "coma"}, {"durTime", 1}});
    AddRows("Skill", R"([{"name": "headbutt", "type": 1, "targetDist": "fx", "factionAssist": "enemy",
        "maxTargets": 1, "fireEffectNamesCaster": "daze", "beforeTime": 0.2, "afterTime": 0.2}])");
    engine::Resources::AddTemplate("Prefab/Effect/coma", base::Json::Object());
    const auto hero = Hero({.skills = {"headbutt"}, .inst = {.ai = "march#fight"}});
    Monster({.x = 0.5f});
    // The first idle is the coma after the first cast, tavrinCombat is the fight taken up again,
    // and the second idle shows that it cast once more.
    for (const Type next : {Type::idle, Type::tavrinCombat, Type::idle})
        ASSERT_TRUE(Until([&] { return Active(hero) == next; }, 5));
}

}  // namespace
}  // namespace Tavrin::test
