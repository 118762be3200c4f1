/*
 * Checks behaviours that need no exchange of blows: entering, following, pausing, changing the
 * element and patrolling. Each test adds AI rows first and then creates units whose ai list names
 * them, because the names are looked up in the rows. The stateData of a row carries its settings
 * as key|value pairs parted by commas. Time then runs by seconds or evaluations, and the tests
 * read position, active behaviour or the planned path.
 */
#include "AIFixture.h"
#include "battle/ai/simple/AIPatrol.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"

namespace Tavrin::test {
namespace {

class SimpleBehaviours : public AIFixture {
protected:
    AvatarPtr Patroller(const std::string& stateData) {
        // The settings also serve as the row's name, so each different path has its own row. They
        // must not contain '#', which would split the name in the ai list.
        AddRow("AI", {{"name", stateData}, {"type", "patrol"}, {"isDefault", 1}, {"stateData", stateData}});
        return Monster({.inst = {.ai = stateData}});
    }
    static const AIPatrol& PatrolOf(const AvatarPtr& unit) {
        // The cast is unchecked, so the patrol must be the active behaviour. Being the default and
        // alone in the list makes it so.
        return static_cast<AIPatrol&>(*AI(unit).ActiveAI());
    }
};

TEST_F(SimpleBehaviours, TheEntryAnimationPlaysBeforeTheDefaultBehaviour) {
    AddRows("AI", R"([{"name": "bow", "type": "init", "stateData": "enterAnimation|attack"},
                      {"name": "pose", "type": "init", "stateData": "enterAnimation|attack,keepAnim|1"},
                      {"name": "plain", "type": "init"}])");
    const auto bowing = Monster({.inst = {.ai = "bow#idle"}});
    const auto posing = Monster({.inst = {.ai = "pose#idle"}});
    const auto plain = Monster({.inst = {.ai = "plain#idle"}});
    // The priority is taken from the unit without an entry animation, as a measure for what the
    // bowing one must get back.
    const int priority = plain->Agent()->avoidancePriority;
    Pass(0.4f);
    EXPECT_EQ(Active(plain), Type::idle);
    // The entry animation is still running at 0.4 seconds and over by 0.8. Meanwhile the collider
    // is off, and it must come back on when idle begins.
    EXPECT_EQ(Active(bowing), Type::init);
    EXPECT_FALSE(bowing->sphereCollider->Enabled());

    Pass(0.4f);
    EXPECT_EQ(Active(bowing), Type::idle);
    EXPECT_TRUE(bowing->sphereCollider->Enabled());
    EXPECT_EQ(bowing->Agent()->avoidancePriority, priority);
    Pass(2);
    // With keepAnim the entry does not end with its animation, so the idle behind it has still not
    // begun after 2.8 seconds.
    EXPECT_EQ(Active(posing), Type::init);
}

TEST_F(SimpleBehaviours, AFollowerKeepsUpWithItsMaster) {
    AddRows("AI", R"([{"name": "heel", "type": "follow", "prior": 2, "conds": "t=0_NoCondition",
                       "stateData": "followDistance|425.5"}])");
    const auto master = Hero({.x = 3});
    const auto pet = Hero({.inst = {.ai = "idle#heel"}});
    pet->masterAvatar = master;
    Pass(3);
    // A followDistance of 425.5 is one unit of the scene, so the pet stops at 3 - 1 = 2. With the
    // master at -1 it comes from the other side and stops at 0.
    EXPECT_NEAR(X(pet), 2, 0.05f);
    master->Owner()->SetPosition({-1, 0, 0});
    Pass(3);
    EXPECT_NEAR(X(pet), 0, 0.05f);
}

TEST_F(SimpleBehaviours, APauseStopsTheWalkAndTheChecksAndTheWalkGoesOnAfterIt) {
    AddRows("AI", R"([{"name": "heel", "type": "follow", "prior": 2, "conds": "t=0_NoCondition",
                       "stateData": "followDistance|425.5"},
                      {"name": "flee", "type": "retreat", "prior": 3, "conds": "t=0_HPPercentLost>=30"}])");
    const auto master = Hero({.x = 3});
    // Flee outranks the walk and would take over as soon as 30 percent were lost, which makes it
    // the probe for whether conditions are checked during the pause.
    const auto pet = Hero({.inst = {.ai = "idle#heel#flee"}});
    pet->masterAvatar = master;
    Pass(0.5f);
    const float walked = X(pet);
    ASSERT_GT(walked, 0.2f);

    AI(pet).PauseAI(true);
    // Half the points are gone, enough for flee, but a paused unit does not evaluate and keeps
    // follow as its behaviour.
    SetHp(pet, 50);
    Pass(1);
    EXPECT_NEAR(X(pet), walked, 0.05f);
    EXPECT_EQ(Active(pet), Type::follow);

    // The points are restored before the pause ends, or the first check afterwards would send the
    // pet into retreat and not on to its master.
    SetHp(pet, 100);
    AI(pet).PauseAI(false);
    Pass(3);
    EXPECT_NEAR(X(pet), 2, 0.05f);
}

TEST_F(SimpleBehaviours, AWoundedMonsterChangesTheElementOfItsWholeSide) {
    AddRows("AI", R"([{"name": "shift", "type": "changeFiveElement", "prior": 2,
                       "conds": "t=0_HPPercentLost>=30"}])");
    GameManager::LevelSys().fiveElementList = {eFiveElement::fire, eFiveElement::water};
    GameManager::GetInstance().SpawnerMgr =
        engine::SceneObject::Create("spawners")->AddComponent<SpawnerMgrTavrinBehaviour>();
    const auto boss = Monster({.inst = {.fiveElement = eFiveElement::fire, .ai = "idle#shift"}});
    // The ally has no AI row of its own and stands in another lane, so its change comes from the
    // boss and reaches across lanes.
    const auto ally = Monster({.lane = 1});
    const auto hero = Hero({.inst = {.fiveElement = eFiveElement::wood}});
    // The hero's element is read back instead of taken as wood, so the test asks just that it
    // stays the same.
    const eFiveElement herosElement = Attrs(hero).FiveElement();

    SetHp(boss, 60);
    Evaluate(4);
    EXPECT_EQ(Attrs(boss).FiveElement(), eFiveElement::water);
    EXPECT_EQ(Attrs(ally).FiveElement(), eFiveElement::water);
    EXPECT_EQ(Attrs(hero).FiveElement(), herosElement);
    EXPECT_EQ(Active(boss), Type::idle);

    // With 75 of 100 points lost the boss changes once more. The list has two elements, so after
    // water it comes round to fire.
    SetHp(boss, 25);
    Evaluate(4);
    EXPECT_EQ(Attrs(boss).FiveElement(), eFiveElement::fire);
}

TEST_F(SimpleBehaviours, PatrolPathsHaveTheirShapes) {
    // The rectangle lies around the unit's starting point: a length of 4 gives z from -2 to 2, a
    // width of 2 gives x from -1 to 1.
    const std::vector<engine::Vec3> corners{{-1, 0, 2}, {-1, 0, -2}, {1, 0, -2}, {1, 0, 2}};
    EXPECT_EQ(PatrolOf(Patroller("PathType|3,RecLength|4,RecWidth|2")).PatrolPath(), corners);
    EXPECT_EQ(PatrolOf(Patroller("PathType|1,CircleRadius|10")).PatrolPath().size(), 32);

    const auto backward =
        Patroller("PathType|3,RecLength|4,RecWidth|2,dirSign|-1,PatrolMinSeconds|9,PatrolMaxSeconds|9");
    // With dirSign -1 the corners are taken backwards, from 0 round to 3 and then 2. The fixed
    // nine seconds of patrol keep a stay from coming between these evaluations.
    for (const int corner : {0, 3, 2}) {
        Evaluate();
        EXPECT_EQ(backward->Agent()->moveDest, corners[corner]);
    }
}

TEST_F(SimpleBehaviours, APatrolRunsAndStaysByTurns) {
    using State = AIPatrol::AIPatrolState;
    // Equal minimum and maximum take the chance out of the phases: one second of running, then two
    // of staying.
    const std::string phases = ",PatrolMinSeconds|1,PatrolMaxSeconds|1,StayMinSeconds|2,StayMaxSeconds|2";
    const auto inCircle = Patroller("PathType|0,CircleRadius|3" + phases);
    const auto inRectangle = Patroller("PathType|2,RecLength|6,RecWidth|6" + phases);
    const auto withoutPath = Patroller("PathType|1" + phases);
    const auto withoutPhases = Patroller("PathType|0,CircleRadius|3");

    // The waits add up to 0.8, 2.3 and 3.6 seconds. Running lasts until 1, staying until 3 and the
    // next run until 4, so each look falls well inside a phase.
    for (const auto& [seconds, state] :
         {std::pair{0.8f, State::Run}, {1.5f, State::Stay}, {1.3f, State::Run}}) {
        Pass(seconds);
        EXPECT_EQ(PatrolOf(inCircle).PatrolState(), state);
    }
    for (const auto& unit : {inCircle, inRectangle}) {
        EXPECT_NE(X(unit), 0);
        // Both shapes reach 3 units from the start, by the radius of 3 and by half the width of 6.
        EXPECT_LE(std::abs(X(unit)), 3);
    }
    // A circle without a radius gives no path to walk, and a path without phase times gives no
    // time to walk it, so both units stay at 0.
    EXPECT_EQ(X(withoutPath), 0);
    EXPECT_EQ(X(withoutPhases), 0);
}

}  // namespace
}  // namespace Tavrin::test
