/*
 * Checks the way from the login to the town, the player's profile, the world boss and the
 * analytics records. Login, server list and news go over HTTP, served inside the process, while
 * later requests go to the route server, whose port the server list hands out. The synchronisation
 * tests depend on order, because each check is compared with what earlier ones saw or reported.
 * The boss tests depend on the weekday, which the server's clock sets.
 */
#include "engine/web/WebRequest.h"
#include "net/login/HttpManager.h"
#include "net/login/SystemLogin.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"
#include "systems/SystemsFixture.h"
#include "systems/combat/SystemStatistics.h"
#include "systems/combat/SystemWorldBoss.h"
#include "systems/profile/SystemLock.h"
#include "systems/profile/SystemSetUp.h"
#include "systems/profile/SystemSync.h"
#include "systems/social/SystemChat.h"
#include "systems/social/SystemNews.h"

namespace Tavrin::test {
namespace {

using Profile = SystemsFixture;
using Combat = SystemsFixture;

TEST_F(Profile, FromTheLoginServerToTheTownAndASetUpThatOutlastsMissingConfiguration) {
    // One reply serves the login, the server list and the news.
    const std::string reply = fmt::format(R"({{"code":200,"uid":"u7","token":"t7","serverInfo":{{"serverList":
        {{"one":{{"id":1,"gameHost":"127.0.0.1","gamePort":{}}}}}}}}})",
                                          server.Port());
    HttpManager::GetInstance().SetServerURL("https://login.test/");
    engine::WebRequest::Serve("https://login.test/", [reply](const auto&) {
        return engine::HttpReply{.status = 200, .body = reply};
    });
    std::vector<int> codes;
    const Callback<int> noteCode = [&](int code) { codes.push_back(code); };
    // Answers to HTTP requests are handed to their callbacks by ProcessMsg, so codes stays empty
    // until it is polled.
    const auto poll = [] {
        for (int polls = 0; polls < 2; ++polls) HttpManager::GetInstance().ProcessMsg();
    };
    SystemLogin& login = GameManager::LoginSys();
    login.ReqLogin("ann", "secret", noteCode);
    poll();
    login.ReqServerList(noteCode);
    GameManager::NewsSys().ReqLoginNews(noteCode);
    poll();
    ASSERT_THAT(codes, ElementsAre(200, 200, 200));

    // The list was filled by the server list reply, so this has to follow the assertion on the
    // codes.
    login.JoinGame(login.srvInfoList.at(0));
    // The connection comes up in its own time, and entering the town needs it.
    ASSERT_TRUE(FireUntil([] { return !GameClient::GetInstance().IsDisconnected(); }));
    server.Reply("area.mailHandler.getMail", R"({"code":200,"mails":{}})");
    GameClient::GetInstance().ReqEnterTown();
    // The token is the one from the login reply. Other requests may be among these, so a superset
    // is enough.
    EXPECT_THAT(TakeRequests(), testing::IsSupersetOf({HasSubstr(R"(queryEntry {"token":"t7"})"),
                                                       HasSubstr("entryArea"), HasSubstr("getMail")}));

    // The settings and the energy rows are missing. Each gap is logged, and the set-up goes on to
    // the systems after it.
    GameManager::GetInstance().OnLogin(R"({"level":30,"gm":{"mute":9999999999999}})");
    EXPECT_THAT(TakeErrors(),
                testing::IsSupersetOf({HasSubstr("worldBoss.maxTimes"), HasSubstr("No energy data."),
                                       HasSubstr("friend.energy.maxGetCount")}));
    GameManager::ChatSys().SendMsg(this, Note(), SystemChat::eChannelDef::world, "hi");
    EXPECT_THAT(TakeRequests(), IsEmpty()) << "chat is set up last, and has read the mute";
}

TEST_F(Profile, OnlyConfirmedChangesReachTheRecord) {
    LogIn();
    // The client takes the name from the reply, which needs no code for that.
    server.Reply("area.setUpHandler.changeNickName", R"({"nickName":"Bo"})");
    GameManager::SetUpSys().ReqChangeNickName(this, Note(), "Bo");
    ExpectSent(R"(area.setUpHandler.changeNickName {"nickName":"Bo"})");
    EXPECT_EQ(Me().GetNickName(), "Bo");

    // No reply was set for this route, so the server answers with a bare code 200. Without
    // iconName in it the change is logged as an error, and answers gets no second entry.
    GameManager::SetUpSys().ReqChangeHeadIcon(this, Note(), "cat");
    ExpectSent(R"(area.setUpHandler.changeHeadIcon {"iconName":"cat"})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("iconName")));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Profile, OnlyChangedFieldsArePending) {
    using enum SystemSync::SyncField;
    SystemSync& sync = GameManager::SyncSys();
    sync.CheckFieldValue(NickName, "abc");
    sync.CheckFieldValue(Level, "11");
    EXPECT_EQ(sync.GetSyncDataString(), R"({"NickName":"abc","Level":"11"})");
    // Clearing the pending fields does not clear the values last seen. The unchanged name
    // therefore stays out afterwards, while the level, 11 before and 12 now, comes back.
    sync.NeedSyncData.clear();
    sync.CheckFieldValue(NickName, "abc");
    sync.CheckFieldValue(Level, "12");
    EXPECT_EQ(sync.GetSyncDataString(), R"({"Level":"12"})");
}

TEST_F(Profile, TheSyncReportsOnlyThePowersThatTheServerHasNotBeenSent) {
    SystemSync& sync = GameManager::SyncSys();
    SpiritBag bag;
    const auto add = [&](const char* id, int power) {
        const auto spirit = std::make_shared<Spirit>();
        // The id serves as name too, and is what the request and the record of reported powers go
        // by.
        spirit->ObjId = spirit->SpiritName = id;
        spirit->BattlePoint = power;
        bag.AddSpirit(spirit);
        return spirit;
    };
    add("s1", 100);
    const std::shared_ptr<Spirit> second = add("s2", 200);

    // Without a connection the fields are gathered, but no power is marked as reported.
    sync.CheckToSyncWith(&bag);
    EXPECT_THAT(sync.GetSyncDataString(), HasSubstr(R"("Level":"10")"));
    EXPECT_THAT(sync.GetSyncDataString(), HasSubstr(R"("NickName":"Ann")"));
    LogIn();  // Nothing could be sent before, so nothing counts as reported.
    server.Reply("area.spiritHandler.power", kLevelUp);
    // Both spirits are still unreported, so both are sent, powers and ids in the same order and
    // parted by #.
    sync.CheckToSyncWith(&bag);
    ExpectSent(R"(area.spiritHandler.power {"powers":"s1|100#s2|200","ids":"s1#s2"})");
    // Name and level are as the first check saw them. The reply that raises the level arrives
    // after this check has looked, so the change shows at the next one.
    EXPECT_EQ(sync.GetSyncDataString(), "{}");
    EXPECT_EQ(Me().GetHeroLevel(), 11);

    // With s1 unchanged, s2 goes out alone.
    second->BattlePoint = 250;
    sync.CheckToSyncWith(&bag);
    ExpectSent(R"(area.spiritHandler.power {"powers":"s2|250","ids":"s2"})");
    EXPECT_EQ(sync.GetSyncDataString(), R"({"Level":"11"})");
    // Nothing differs now, so nothing is sent. The check also drops the level left pending by the
    // one before, which is why the name stands alone below.
    sync.CheckToSyncWith(&bag);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    sync.CheckFieldValue(SystemSync::SyncField::NickName, "Bo");
    sync.CheckToSyncWith(nullptr);
    EXPECT_EQ(sync.GetSyncDataString(), R"({"NickName":"Bo"})") << "without a bag nothing is looked at";
}

TEST_F(Profile, TheWholeLockListIsSentAfterEachChange) {
    Configure("ObjectPath", R"([{"id":1,"btnPath":"Shop"},
        {"id":2,"btnPath":"Mail"}])");
    // The buttons are found by the paths in the rows, so these objects have to exist before the
    // main screen is reported as shown.
    engine::SceneObject::Create("Shop");
    engine::SceneObject::Create("Mail");
    Record(R"({"lockBtnList":"2"})");
    LogIn();
    SystemLock& locks = GameManager::LockSys();
    locks.AfterMainUIShow();
    server.Reply("area.areaHandler.updateLockBtnList", kLevelUp);
    // Button 2 is locked already and 1 is named twice: the list grows by one entry, after the old
    // one.
    locks.LockButton("1#2#1");
    ExpectSent(R"(area.areaHandler.updateLockBtnList {"list":"2#1"})");
    EXPECT_EQ(Me().GetHeroLevel(), 11);
    // 9 is not locked and is passed over. Taking 2 out leaves 1, and what remains is sent, not
    // what was removed.
    locks.UnLockButton("2#9");
    ExpectSent(R"(area.areaHandler.updateLockBtnList {"list":"1"})");
}

TEST_F(Combat, TheBossComesOnItsDaysForALimitedNumberOfFights) {
    Configure("Setting", R"([{"id":1,"name":"worldBoss.maxTimes","value":"2"},
        {"id":2,"name":"worldBoss.reqLevel","value":"10"},{"id":3,"name":"worldBoss.fightDays","value":"1|501#7|507"},
        {"id":4,"name":"worldBoss.fightLevels","value":""}])");
    SystemWorldBoss& boss = GameManager::BossSys();
    boss.Init();
    EXPECT_THAT(TakeErrors(), ElementsAre("component type not support : worldBoss"));
    LogIn();
    // The 3rd is a Saturday, which is neither day 1 nor day 7.
    EXPECT_FALSE(boss.CanFightBoss());
    // The fight at 09:00 was on the same day, so its count cannot be reset yet. This time is
    // recorded in the ticks of DateTime.
    Record(R"({"boss":{"times":1,"prevTime":@}})",
           {static_cast<std::uint64_t>(base::DateTime(2026, 1, 3, 9).Ticks())});
    EXPECT_FALSE(boss.CanResetTimes());

    // The 4th is a Sunday, day 7 in the setting, which brings boss 507. The hero's level of 10
    // just meets the required one.
    SetServerClock(kNoon + 24 * kHour);
    EXPECT_EQ(boss.GetBossId(), 507);
    EXPECT_TRUE(boss.CanFightBoss());
    // The table has no boss level, so there is nothing to open.
    boss.ReqChallengeAnimal();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The day has changed since the last fight, so the request asks for a reset. The reply then
    // sets the fights to 2, the day's maximum, and closes the boss again.
    server.Reply("area.bossHandler.getInfo",
                 R"({"code":200,"data":"4","update":[{"t":"u","k":"k56.times","v":2}]})");
    boss.ReqWorldBoassInfo();
    ExpectSent(R"(area.bossHandler.getInfo {"reset":1})");
    EXPECT_EQ(boss.BossFE, eFiveElement::fire);
    EXPECT_FALSE(boss.CanFightBoss());
}

// The settings are read in order, and what was read before a bad one stands.
TEST_F(Combat, TheBossKeepsItsFightsPerDayWhenTheLevelSettingIsMissing) {
    Configure("Setting", R"([{"id":1,"name":"worldBoss.maxTimes","value":"3"}])");
    SystemWorldBoss& boss = GameManager::BossSys();
    boss.Init();
    EXPECT_EQ(boss.MaxTimes, 3);
    // The settings after the level are missing too, but a single error appears because reading
    // ends at the first bad one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("worldBoss.reqLevel")));
}

TEST_F(Combat, AnalyticsRecordsNameOnlyKnownPlatforms) {
    // The override keeps each record in memory, so the test sees its exact fields and their order.
    struct Recorder : SystemStatistics {
        void SendStatMessage(const std::string& event, const Json& record) override {
            sent.push_back(event + " " + record.ToString());
        }
        std::vector<std::string> sent;
    } statistics;
    statistics.LoginStat("o", eLoginPlatform::platform_Guest);
    statistics.RegistrationStat("o", eLoginPlatform::platform_Guest);
    // A guest's login carries the platform's name, while the registration leaves the field out
    // instead of sending an empty one.
    EXPECT_THAT(statistics.sent, ElementsAre(R"(login {"open id":"o","event_value_1":"guest login"})",
                                             R"(registration {"open id":"o"})"));
}

}  // namespace
}  // namespace Tavrin::test
