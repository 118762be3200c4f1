/*
 * Checks daily tasks, the sign-in, activities, pop-ups and reminders, which depend on the time of
 * day or on the day itself. Tests start at noon on the fixture's date and move the server's clock
 * to the moment where a rule changes its answer. What the player has done comes from the record or
 * from updates in replies, and the systems work out lists and notices from it.
 */
#include "systems/SystemsFixture.h"
#include "systems/rewards/SystemAD.h"
#include "systems/rewards/SystemActivity.h"
#include "systems/rewards/SystemDaily.h"
#include "systems/rewards/SystemPush.h"
#include "systems/rewards/SystemSignIn.h"

namespace Tavrin::test {
namespace {

using Rewards = SystemsFixture;

TEST_F(Rewards, DailyTasksListWaitingAwardsFirst) {
    // Tasks 4 and 5 ask for a higher VIP or hero level than the player has, and stay out of the
    // list below.
    Configure("Daily", R"([{"id":1},{"id":2},{"id":3,"validTime":"8-13","reqVipLevel":1},
        {"id":4,"reqVipLevel":2},{"id":5,"reqLevel":11}])");
    SystemDaily& daily = GameManager::DailySys();
    daily.Initialize();
    LogIn();
    server.Reply("area.dailyHandler.processRefresh", R"({"code":500})");
    daily.ReqRefresh();
    // The first refresh is still in flight, so one request goes out for the two calls. The refusal
    // then has to free the way for the next.
    daily.ReqRefresh();
    ExpectSent("area.dailyHandler.processRefresh {}");
    TakeErrors();

    server.Reply("area.dailyHandler.processRefresh", R"({"code":200,"update":[
        {"t":"u","k":"k42","v":{"2":4,"3":9}},{"t":"u","k":"k43","v":{"1":1,"3":0}}]})");
    daily.ReqRefresh();
    ExpectSent("area.dailyHandler.processRefresh {}");
    // In the second map of the update, task 3 has a 0 and leads, while task 1 has a 1 and goes to
    // the end. Task 2 has no entry there and stands between them.
    EXPECT_THAT(daily.DailyDict().Keys(),
                ElementsAre("3", "2", "DrummelMonthCard1", "DrummelMonthCard2", "1"));
    EXPECT_EQ(daily.GetDaily("2")->ParamVal, 4);
    EXPECT_TRUE(daily.NeedNotify());
    // At 13:00 the span 8-13 is over, its end not included, and with it the award that caused the
    // notice.
    SetServerClock(kNoon + kHour);
    EXPECT_FALSE(daily.NeedNotify());
}

TEST_F(Rewards, SigningInClearsTheNotice) {
    LogIn();
    EXPECT_TRUE(GameManager::SignInSys().NeedNotify());
    // prevTime is noon of the fixture's day in milliseconds, so the signing counts for today.
    server.Reply("area.signinHandler.sign",
                 R"({"code":200,"update":[{"t":"u","k":"k41","v":{"state":2,"prevTime":1767441600000}}]})");
    GameManager::SignInSys().ReqSignIn();
    ExpectSent("area.signinHandler.sign {}");
    EXPECT_FALSE(GameManager::SignInSys().NeedNotify());
}

TEST_F(Rewards, AnActivityMovesFromThresholdToThreshold) {
    Configure("Activity", R"([{"id":5,"enable":1,"validDays":"0-2.6","conds":"100#300#500","awards":"a#b#c",
        "vipReqForConds":"0#2#5","joinCost":"0#10","times":"1#2#3","vipReqForTimes":"0#1#8"}])");
    SystemActivity& activities = GameManager::ActivitySys();
    const auto progress = [&] {
        const SystemActivity::Progress now = activities.GetActivityUserData("5", 3);
        return std::tuple(now.toDoCond, now.condGap, now.awardDtName);
    };
    EXPECT_EQ(progress(), std::tuple(100, 2, "a"));
    // The entry under 100 moves the progress on to 300 even though its value is 0.
    Record(R"({"login":{"createDate":"2026-01-01 15:00:00"},"activity":{"5":{"done":{"100":0,"times":1}}}})");
    EXPECT_EQ(progress(), std::tuple(300, 1, "b"));
    // One participation is recorded, so the second cost applies, 10. The maximum of 2 comes from
    // the second VIP step, since the third asks for level 8.
    EXPECT_EQ(activities.GetJoinCost("5"), 10);
    EXPECT_EQ(activities.GetMaxTimes("5"), 2);
    EXPECT_TRUE(activities.NeedNotify());
    // Days are counted from the midnight before the creation: noon is 2.5 and 15:00 is 2.625, past
    // the end at 2.6. Counted from 15:00 on the first day, the activity would still be open.
    SetServerClock(kNoon + 3 * kHour);
    EXPECT_FALSE(activities.NeedNotify());
    Record(R"({"activity":{"5":{"done":{"500":1}}}})");
    // Once the last threshold is done there is none to reach, so the goal is 0 and the last award
    // stays in view.
    EXPECT_EQ(progress(), std::tuple(0, 0, "c"));

    LogIn();
    server.Reply("area.activityHandler.joinCount", R"({"code":200,"data":"42"})");
    int joined = 0;
    // The callback reads the count itself, so the number has to be stored before it is called. The
    // server sends it as text.
    activities.ReqJoinCount("5", [&] { joined = activities.GetJoinCount("5"); });
    EXPECT_THAT(TakeRequests(), ElementsAre(HasSubstr(R"(area.activityHandler.joinCount {"id":"5")")));
    EXPECT_EQ(joined, 42);
}

TEST_F(Rewards, PopUpsAreRefilledOnceADay) {
    Configure("AD", R"([{"id":12,"enable":1,"showTimes":2},{"id":3,"enable":1,"showTimes":1},
        {"id":7,"enable":1,"showTimes":1,"level":11},{"id":8,"showTimes":1}])");
    SystemAD& popUps = GameManager::ADSys();
    popUps.Init();
    // The list goes by id, not by row order. 7 waits for level 11, and 8 is not enabled.
    EXPECT_THAT(popUps.OpenAD(), ElementsAre(3, 12));
    popUps.CloseAD();
    Record(R"({"level":11})");
    // A second Init on the same day refills nothing: 3 has used its one showing, 12 has one left,
    // and 7 joins at the new level.
    popUps.Init();
    EXPECT_THAT(popUps.OpenAD(), ElementsAre(7, 12));
    // Noon plus twelve hours is midnight, the start of a new day, so 3 is shown again.
    SetServerClock(kNoon + 12 * kHour);
    popUps.Init();
    EXPECT_THAT(popUps.OpenAD(), ElementsAre(3, 7, 12));
}

TEST_F(Rewards, RemindersAreForMealsAndRunningTotems) {
    Configure("Daily", R"([{"id":1,"name":"thefoodformidnight","validTime":"21-23"}])");
    Configure("Totem", R"([{"id":1,"rewardtime":4},{"id":2,"rewardtime":4}])");
    // Totem 1 was finished an hour ago and totem 3 is not running, so neither gets a reminder.
    // Totem 2 started at 09:00 and takes four hours, which gives 13:00.
    Record(R"({"totem":{"1":{"acttime":"@"},"2":{"acttime":"@"},"3":{"acttime":"0"}}})",
           {kNoon - 5 * kHour, kNoon - 3 * kHour});
    GameManager::DailySys().UpdateStatus();
    GameManager::PushSys().CalcPushTime();
    std::vector<std::pair<int, int>> hours;
    for (const auto& push : GameManager::PushSys().PushTimeList)
        hours.emplace_back(push.Id, push.pushTime.Hour());
    // The meal is announced at 21, the start of its span.
    EXPECT_THAT(hours, ElementsAre(std::pair(1, 21), std::pair(2, 13)));
}

}  // namespace
}  // namespace Tavrin::test
