#include <gmock/gmock.h>

#include "player/SmallGame.h"
#include "player/records/AchievementInstInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteConnection.h"
#include "systems/progress/AchievementMgr.h"
#include "systems/progress/StatisticsMgr.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Mode = eInstanceLevelType;

class Achievements : public SmallGame {
protected:
    void SetUp() override {
        SmallGame::SetUp();
        AddTask(1, 0, "LevelWeiNormalStarCount", "3", R"({"itemName": "baozi", "count": 50})");
        AddTask(2, 1, "LevelWeiNormalStarCount", "6", "lvbu");
        AddTask(3, 0, "CostGold", "200", R"({"itemName": "scroll", "count": 1})");
        AddTask(4, 0, "NoSuchCounter", "1", "lvbu");
        AddTask(5, 0, "CostGold", "many", "lvbu");
        StartGame();
    }

    static void AddTask(int id, int after, const char* counter, const char* threshold, const char* award) {
        AddRow("Achievement", {{"TaskID", id},
                               {"bShow", 1},
                               {"GenerateConditionType", after ? "TaskComplete" : "PlayerInit"},
                               {"GenerateConditionParam", after},
                               {"CompleteConditionType", counter},
                               {"CompleteConditionParam", threshold},
                               {"Award", award}});
    }

    void StartGame() {
        ASSERT_TRUE(OpenSave());
        StatisticsMgr::inst().Check();
        AchievementMgr::inst();
    }

    // By number, since the numbers are what saves hold.
    static int Counter(int number) {
        return StatisticsInstInfo::GetStatisticsCount(EStatisticsEvent(number));
    }
    static int Status(int task) {
        return static_cast<int>(AchievementInstInfo::byTaskID(task)->TaskStatus());
    }

    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& task : AchievementMgr::inst().ListShownTasks()) ids.push_back(task->id());
        return ids;
    }
};

TEST_F(Achievements, BestStarsAreCountedAndCompleteATask) {
    for (const auto& [stars, counted] : {std::pair(2, 2), {3, 3}, {1, 3}}) {
        LevelInstInfo::SetLevelStar(Level("wei1"), stars, Mode::story);
        EXPECT_EQ(Counter(28), counted);
        EXPECT_EQ(Status(1), counted == 3 ? 2 : 1);
        EXPECT_EQ(AchievementInstInfo::IsHaveCompletedTask(), counted == 3);
    }
}

TEST_F(Achievements, AnAwardIsGivenOnceAndOpensItsFollowUp) {
    AchievementMgr::inst().GetAchievementAward(1);
    ItemInstInfo::RemoveGold(200);
    EXPECT_EQ(Counter(3), 200);
    EXPECT_THAT(Listed(), ElementsAre(3, 1));

    LevelInstInfo::SetLevelStar(Level("wei1"), 3, Mode::story);
    for (int click = 0; click < 2; ++click) AchievementMgr::inst().GetAchievementAward(1);
    EXPECT_EQ(ItemInstInfo::GetItemCount("baozi"), 60);
    EXPECT_EQ(Status(1), 3);
    EXPECT_THAT(Listed(), ElementsAre(3, 2));

    LevelInstInfo::SetLevelStar(Level("wei2"), 3, Mode::story);
    AchievementMgr::inst().GetAchievementAward(2);
    EXPECT_TRUE(HeroInstInfo::HasHero("lvbu"));
}

TEST_F(Achievements, ATaskWhoseCompletionWasRolledBackCanCompleteAgain) {
    const auto spendThenFail = [] {
        ItemInstInfo::RemoveGold(200);
        throw std::runtime_error("the purchase failed");
    };
    EXPECT_THROW(SaveTransaction::Run(spendThenFail), std::runtime_error);
    EXPECT_EQ(Status(3), 1);
    ItemInstInfo::RemoveGold(200);
    EXPECT_EQ(Status(3), 2);
}

TEST_F(Achievements, TheRecountAgreesWithLiveCounting) {
    LevelInstInfo::SetLevelStar(Level("hold"), 2, Mode::challenge);
    LevelInstInfo::SetLevelStar(Level("rush"), 3, Mode::challenge);
    LevelInstInfo::SetLevelStar(Level("wei1"), 1, Mode::free);
    HeroInstInfo::byName("machao")->HeroRankUp();
    HeroInstInfo::byName("machao")->addExp(90000);
    const std::string counted = DumpSave();

    StartGame();
    EXPECT_EQ(DumpSave(), counted);
    const std::map<int, int> expected = {{4, 1},  {5, 0},  {25, 1}, {26, 1}, {27, 0}, {41, 1},
                                         {42, 2}, {43, 1}, {45, 3}, {46, 1}, {49, 2}, {56, 3}};
    for (const auto& [number, count] : expected) EXPECT_EQ(Counter(number), count) << number;
}

TEST_F(Achievements, AnEndlessRecordCountsOnlyForACampsExactName) {
    const int shu = static_cast<int>(EStatisticsEvent::Endless_shu);
    const int qun = static_cast<int>(EStatisticsEvent::Endless_qun);
    ConfigInstInfo::UpdateEndlessRecord("shu ", 40);
    ConfigInstInfo::UpdateEndlessRecord("qun\t", 50);
    EXPECT_EQ(Counter(shu), 0);
    EXPECT_EQ(Counter(qun), 0);
    ConfigInstInfo::UpdateEndlessRecord("shu", 30);
    EXPECT_EQ(Counter(shu), 30);
}

TEST_F(Achievements, AStartRepairsTheSavedTasks) {
    AchievementInstInfo::SetTaskStatus(1, ETaskStatus::Completed);
    AchievementInstInfo::SetTaskStatus(3, ETaskStatus::AwardReceived);
    StartGame();
    EXPECT_EQ(Status(1), 1);
    EXPECT_TRUE(TreasureInstInfo::IsHaveTreasure("scroll"));

    AchievementInstInfo::SetTaskStatus(1, ETaskStatus::AwardReceived);
    StartGame();
    EXPECT_EQ(Status(2), 1);
}

TEST_F(Achievements, RecordsWhoseRowsAreGoneAreSkippedAndKept) {
    DBManager::Connection().Execute("INSERT INTO HeroInst (name, level) VALUES ('retired', 50)");
    DBManager::Connection().Execute("INSERT INTO LevelInst (name, mode, star) VALUES ('razed', 'story', 3)");
    DBManager::Connection().Execute("INSERT INTO AchievementInst VALUES (77, 2), (78, 3)");
    StartGame();
    EXPECT_EQ(Counter(45), 3);
    EXPECT_THAT(Listed(), ElementsAre(1, 3));
    EXPECT_FALSE(AchievementInstInfo::IsHaveCompletedTask());
    EXPECT_THAT(DumpSave(),
                testing::AllOf(HasSubstr("retired"), HasSubstr("razed"), HasSubstr("id=77 status=2")));
}

TEST_F(Achievements, ASecondAccountGetsItsOwnTasks) {
    ItemInstInfo::RemoveGold(200);
    SignIn("u2002");
    StartGame();
    EXPECT_EQ(Status(3), 1);
    ItemInstInfo::RemoveGold(200);
    EXPECT_EQ(Status(3), 2);
}

}  // namespace
}  // namespace Tavrin::test
