#include "battle/scene/LevelFixture.h"
#include "battle/scene/spawn/SpawnerBehaviour.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "battle/scene/spawn/TavrinSpawnerBehaviour.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin::test {
namespace {

class Waves : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        AddLevel("field");
        Record(eEvent::waveend, ended);
        Messenger::AddListener(eEvent::wavestart, Callback<int, bool>(this, [this](int, bool) { ++starts; }));
    }

    static void AddSpawner(const std::string& name, int numPerTime, int times, int durTime,
                           int mustSpawn = 1) {
        AddRow("Spawner", {{"name", name},
                           {"avatarNames", "soldier"},
                           {"faction", "evil"},
                           {"numPerTime", numPerTime},
                           {"times", times},
                           {"durTime", durTime},
                           {"mustSpawn", mustSpawn}});
    }

    // Kills each soldier as it appears, and counts them.
    static int Slaughter(float seconds) {
        int killed = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            Step();
            for (const AvatarPtr& unit : Living("soldier")) {
                Kill(unit);
                ++killed;
            }
        }
        return killed;
    }

    int starts = 0;
    std::vector<int> ended;
};

TEST_F(Waves, BatchesThatDieAtOnceStillComeInFullAndEndTheWaveOnce) {
    AddSpawner("camp", 2, 2, -1);
    AddRow("SpawnerWave", {{"level", "field"}, {"wave", 1}, {"wavedelay", 7}, {"spawners", "camp|0.5|1"}});
    Play("field");
    Pass(7.9f);
    EXPECT_EQ(starts, 0);
    Pass(0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Slaughter(15), 4);
    EXPECT_THAT(ended, ElementsAre(1));
    EXPECT_FALSE(Level().Waving);
}

TEST_F(Waves, TimedBatchesWaitOutAPauseAndTheWaveRunsAgainWhenAllAreDead) {
    AddSpawner("camp", 3, 2, 10);
    AddRow("SpawnerWave", {{"level", "field"}, {"wave", 1}, {"times", 2}, {"spawners", "camp|0.5|1"}});
    Play("field");
    Level().Pause();
    Pass(5);
    EXPECT_THAT(Living("soldier"), IsEmpty());
    Level().Continue();
    Pass(10);
    ASSERT_EQ(Living("soldier").size(), 3u);
    EXPECT_EQ(Living("soldier")[0]->position().x, Level().getWayPoint(1, 31, 1).x);
    EXPECT_EQ(Level().GetWayId(Living("soldier")[0]->position()), 1);
    Pass(20);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Slaughter(35), 12);
    EXPECT_EQ(starts, 2);
    EXPECT_THAT(ended, ElementsAre(1));
}

TEST_F(Waves, OptionalSpawnersAreThinnedADeadLaneStallsAndAGapHidesAWave) {
    AddSpawner("maybe", 1, 1, -1, 0);
    AddSpawner("sure", 1, 1, -1);
    AddRow("SpawnerWave",
           {{"level", "field"},
            {"wave", 1},
            {"spawnCount", 3},
            {"spawners", "maybe|0|1#maybe|0.2|1#maybe|0.4|1#maybe|0.6|1#sure|0|3#unknown|0|1"}});
    AddRow("SpawnerWave", {{"level", "field"}, {"wave", 5}, {"spawners", "sure|0|1"}});
    Play("field");
    Level().setWayEnabled(3, false);
    EXPECT_EQ(Slaughter(6), 2);
    EXPECT_EQ(engine::Scene::Get().FindComponents<SpawnerBehaviour>().size(), 3u);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(Waves, AWaveThatOutlastsItsTimeLimitLosesAnAttackAndOnlyWhileItRuns) {
    AddSpawner("camp", 1, 1, -1);
    AddRow("SpawnerWave",
           {{"level", "field"}, {"wave", 1}, {"wavedelay", 1}, {"durTime", 3}, {"spawners", "camp|0.5|1"}});
    Play("field");
    Pass(2.1f);
    ASSERT_TRUE(Level().Waving);
    Pass(2.8f);
    EXPECT_THAT(results, IsEmpty());
    Pass(0.2f);
    EXPECT_THAT(results, ElementsAre(0));

    // A wave that has ended stops its clock.
    AddLevel("calm");
    AddRow("SpawnerWave",
           {{"level", "calm"}, {"wave", 1}, {"wavedelay", 1}, {"durTime", 3}, {"spawners", "camp|0.5|1"}});
    results.clear();
    Play("calm");
    EXPECT_EQ(Slaughter(4), 1);
    EXPECT_THAT(ended, ElementsAre(1));
    Pass(3);
    EXPECT_THAT(results, IsEmpty());
}

class Budget : public LevelFixture {
protected:
    static TavrinSpawnerBehaviour& Enemy() { return *SpawnerMgrTavrinBehaviour::tavrinSpawner(); }
};

TEST_F(Budget, AnAttackMarchesDownTheEmptyMiddleLaneOnceItIsPaidFor) {
    AddLevel("field", {}, {{"fei", 1}, {"feiDelta", 1}});
    Play("field");
    EXPECT_EQ(Enemy().needFei(), 4);
    Level().Pause();
    Pass(10);
    Level().Continue();
    Pass(2.8f);
    EXPECT_THAT(Living("soldier"), IsEmpty());
    Pass(1.4f);
    ASSERT_EQ(Living("soldier").size(), 1u);
    EXPECT_EQ(Living("soldier")[0]->wayId(), 2);
    EXPECT_EQ(Living("soldier")[0]->position().x, Level().getWayPoint(2, 59, 1).x);
    Pass(3);
    EXPECT_EQ(Living("soldier").size(), 2u);
    EXPECT_LT(Enemy().fei(), 1.5);
}

TEST_F(Budget, AUnifyLevelTakesItsBudgetFromItsStageAndItGrowsFasterEachHalfMinute) {
    BattleFixture::AddUnitRows(eAvatarType::monster, {.name = "giant", .row = R"({"job": "bu", "fei": 50})"});
    AddLevel("stage", {{"type", "unify"}, {"durTime", 999}},
             {{"fei", 0}, {"feiDelta", 0}, {"monsters", "giant"}});
    AddRow("UnifyLevel", {{"diff", 1}, {"stage", 3}, {"fei", 2}, {"feiDelta", 1}, {"feiDeltaAdd", 0.5}});
    SystemLevelInfo::self().CurDiff = LevelInfo::eDiff::normal;
    SystemLevelInfo::self().UnifyStage = 3;
    Play("stage", eInstanceLevelType::unify);
    for (int lane = 1; lane <= SystemLevel::wayCount; ++lane) Level().setWayEnabled(lane, false);
    EXPECT_EQ(Enemy().fei(), 2);
    // Each second brings 10 steps, give or take the one under way.
    const auto growthInASecond = [] {
        const float before = Enemy().fei();
        Pass(1);
        return Enemy().fei() - before;
    };
    Pass(1);
    EXPECT_NEAR(growthInASecond(), 1, 0.11);
    Level().LevelUseSeconds = 30;
    Pass(0.1f);
    EXPECT_NEAR(growthInASecond(), 1.5, 0.16);
}

TEST_F(Budget, AGroupWithoutALaneStillCosts) {
    AddLevel("field", {{"playerFightMode", "shou"}, {"monsterFightMode", "gong"}}, {{"1wayRate", -1}});
    Play("field");
    Level().setWayEnabled(2, false);
    Enemy().OnLevelStart("field");
    EXPECT_THAT(Enemy().wayIds(), testing::AnyOf(ElementsAre(1, 3, 0), ElementsAre(3, 1, 0)));
    EXPECT_EQ(Enemy().needFei(), 12);
}

TEST_F(Budget, AHeroIsSentAgainOnlyAfterHisDeath) {
    AddRow("Monster",
           {{"name", "lord"}, {"type", "hero"}, {"job", "qi"}, {"prefab", "Test/unit"}, {"fei", 1}});
    AddRow("MonsterAttr", {{"name", "lord"}, {"hpMax", 100}});
    AddRow("Group", {{"name", "led"}, {"job1", "qi"}, {"job2", "bu"}});
    AddRow("GroupSet", {{"name", "led"}, {"groups", "led"}});
    AddLevel("field", {}, {{"heros", "lord_soldier"}, {"groupSet", "led"}, {"feiDelta", 100}});
    Play("field");
    Pass(8);
    EXPECT_GT(Living("soldier").size(), 2u);
    ASSERT_EQ(Living("lord").size(), 1u);
    Kill(Living("lord")[0]);
    Pass(8);
    EXPECT_EQ(Living("lord").size(), 1u);
}

TEST_F(Budget, WithNoGroupToFillItSaysSoOnceAndSendsNothing) {
    AddLevel("field", {}, {{"monsters", ""}, {"feiDelta", 100}});
    Play("field");
    Pass(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no group")));
    EXPECT_THAT(Enemy().wayIds(), IsEmpty());
}

TEST_F(Budget, AnEndlessLevelLoopsOverItsLastRowsButOneAndSkipsAMissingRow) {
    AddLevel("ever", {{"type", "endless"}, {"durTime", 9999}});
    for (const int row : {1, 2, 4, 5, 6, 7, 8, 9})
        AddEnemy("ever_" + std::to_string(row), {{"feiDelta", 100}});
    Play("ever", eInstanceLevelType::endless);
    // A closed lane takes no time to send.
    for (int lane = 1; lane <= SystemLevel::wayCount; ++lane) Level().setWayEnabled(lane, false);

    std::string rows;
    for (int period = 0; period < 10; ++period) {
        Level().LevelUseSeconds = period * 45;
        Pass(1);
        rows += Enemy().info()->getStrVal("levelName").back();
    }
    EXPECT_EQ(rows, "1224567745");
}

}  // namespace
}  // namespace Tavrin::test
