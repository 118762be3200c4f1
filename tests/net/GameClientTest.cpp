/*
 * Plays the game client against local servers that record requests and give prepared replies. A
 * login runs from an optional gate to the connector: handshake, acknowledgement, then entry
 * requests. Incoming messages are queued on arrival, and their handlers run when the queue is
 * fired. FireUntil and Settle let that happen, while Eventually waits without it, which lets a
 * test look between arrival and handling. Replies and handshakes are prepared before the call that
 * will meet them.
 */
#include <gmock/gmock.h>

#include "battle/scene/level/SystemLevel.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "engine/platform/Settings.h"
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "net/login/SystemLogin.h"
#include "support/GameServerFixture.h"
#include "systems/social/SystemMail.h"

namespace Tavrin::test {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kGate = "gate.gateHandler.queryEntry";
constexpr const char* kEntry = "connector.entryHandler.entry";
constexpr const char* kRevive = "area.areaHandler.reviveHero";

class GameClientTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Several tests wait for or check lines of the log, which must therefore be switched on.
        DebugManager::switches().enableLog = true;
    }

    static GameClient& Game() { return GameClient::GetInstance(); }
    static SystemLogin& Login() { return GameManager::LoginSys(); }
    // The kick handler sets this action, so it shows whether the handler has run.
    static bool Kicked() { return GameManager::LevelSys().kickAction != nullptr; }

    void Join() { Login().JoinGame({.serverId = 3, .gameHost = kLoopback, .gamePort = server.Port()}); }

    void LoseConnection() {
        server.HangUp();
        // The pause is the sign that the client has handled the loss; going on earlier would race
        // with it. The error that the loss logs is taken here, so that callers see just their own.
        ASSERT_TRUE(FireUntil([] { return GameManager::GetInstance().Pause(); }));
        EXPECT_THAT(TakeErrors(), testing::Contains(StartsWith("GameClient::OnDisconnect. Time is ")));
    }
};

TEST_F(GameClientTest, GoesThroughTheGateToTheConnector) {
    RoutePeer gate;
    // The gate answers with the address of the second server, where the client must go next.
    // Doubled braces are plain ones to fmt.
    gate.Reply(kGate,
               fmt::format(R"({{"code":200,"host":"127.0.0.1","port":{},"time":1234000,"offsetHour":8}})",
                           server.Port()));
    // Set before connecting, since the handshake carries it as "magic".
    engine::Settings::Set("handshakeSecret", "proof");
    Game().Initialize(kUser, kLoopback, gate.Port(), kToken);
    ASSERT_TRUE(Game().QueryConnectorAddr());
    ASSERT_TRUE(FireUntil([] { return !Game().IsDisconnected(); }));

    EXPECT_THAT(gate.Requests(), ElementsAre(R"(gate.gateHandler.queryEntry {"token":"session-token"})"));
    // The gate has served its purpose once it has answered, and its connection must not stay open.
    EXPECT_TRUE(Eventually([&] { return gate.OpenConnections() == 0; }));
    const std::vector<Json> frames = server.Received();
    // The order is fixed: handshake, acknowledgement, then the first request, whose id is 1.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]["body"].ToString(),
              R"({"sys":{"version":"0.3.0","type":"ltfl-socket"},"user":{"magic":"proof"}})");
    EXPECT_EQ(frames[1]["kind"].Text(), "ack");
    EXPECT_EQ(frames[2]["route"].Text(), kEntry);
    EXPECT_EQ(frames[2]["id"].AsInt(), 1);
    EXPECT_EQ(frames[2]["body"].ToString(),
              R"({"token":"session-token","platform":"Android","loginType":"quenby"})");
    EXPECT_EQ(LocalTimeBehaviour::GetInstance().GetServerMillisecond(), 1234000u);
}

TEST_F(GameClientTest, ARequestThatDoesNotFitItsDescriptionIsRefusedAndTheNextOneGoes) {
    // The handshake describes the fields of two requests. getMail is said to need a page, which
    // the client does not give, so it is refused before anything is sent. readMail matches its
    // description and goes out marked as binary.
    server.SetHandshake(R"({"code":200,"sys":{"protos":{"client":{
        "area.mailHandler.getMail":{"required uInt32 page":1},
        "area.mailHandler.readMail":{"required string mailId":1}}}}})");
    LogIn();
    EXPECT_FALSE(Game().ReqGetMail());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("GameClient: area.mailHandler.getMail was not sent.")));
    EXPECT_TRUE(Game().ReqReadMail("m7"));
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(area.mailHandler.readMail {"mailId":"m7"})"));
    const std::vector<Json> frames = server.Received();
    const auto read = std::ranges::find_if(
        frames, [](const Json& frame) { return frame["route"].Text() == "area.mailHandler.readMail"; });
    ASSERT_NE(read, frames.end());
    EXPECT_TRUE((*read)["binary"].AsBool());
}

TEST_F(GameClientTest, RefusesUnusableAddressesAndCanJoinAfterwards) {
    // The lowest port that is accepted: 1025 logs nothing, while 1024 below is an error.
    Game().Initialize(kUser, kLoopback, 1025, kToken);
    Game().Initialize(kUser, "", 3000, kToken);
    Login().JoinGame({.gameHost = kLoopback, .gamePort = 1024});
    EXPECT_THAT(TakeErrors(), ElementsAre("GameClient::Initialize: Bad ip or port: :3000",
                                          "GameClient::Initialize: Bad ip or port: 127.0.0.1:1024"));
    Join();
    ASSERT_TRUE(FireUntil([] { return !Game().IsDisconnected(); }));
    Join();
    // One join makes two requests, so a second one that got through would raise the count.
    EXPECT_EQ(TakeRequests().size(), 2u) << "the second join is refused";
}

TEST_F(GameClientTest, ABanLeavesItDisconnectedWithoutAnError) {
    AddText("UI.UIPanel_Login.LoginForbid", "until {0}");
    // A ban's time is in milliseconds since 1970: 86400000 is one day, hence the second of
    // January.
    server.Reply(kEntry, R"({"code":502,"time":86400000})");
    Join();
    ASSERT_TRUE(FireUntil([] { return !Game().BanNotice().empty(); }));
    EXPECT_EQ(Game().BanNotice(), "until 1970-01-02 00:00:00");
    EXPECT_TRUE(Game().IsDisconnected());
}

TEST_F(GameClientTest, RepliesAreHandledOnlyInFireAndErrorsAreFiltered) {
    LogIn();
    const int revivals = GameManager::LevelSys().RevivieCount;
    server.Reply(kRevive, R"({"code":500})");
    Game().ReqRelive();
    Settle();
    // A refused reply is logged and its handler is not run: after the next, successful one the
    // count has risen by just 1.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(RouteSocketCallback::Fire: {"code":500})"));

    server.Reply(kRevive, R"({"code":200})");
    Game().ReqRelive();
    Settle();
    EXPECT_EQ(GameManager::LevelSys().RevivieCount, revivals + 1);

    server.Push("onKick", R"({"token":"s3cret"})");
    // The push is logged when it arrives, with its token masked, but not yet handled. Settle then
    // fires the queue and the kick takes place.
    ASSERT_TRUE(Eventually([&] { return Logged(R"(GameClient::OnKick: json is {"token":"***"})"); }));
    EXPECT_FALSE(Kicked());
    Settle();
    EXPECT_TRUE(Kicked());
}

TEST_F(GameClientTest, AReconnectResumesTheGameAndItsPushes) {
    LogIn();
    // There is nothing to resume while the connection stands. Once it is lost, the reverse holds
    // and ordinary requests are refused.
    EXPECT_FALSE(Game().ReqReconnect());
    LoseConnection();
    EXPECT_EQ(Login().connectionStatus, SystemLogin::ConnectionStatus::disconnected);
    EXPECT_FALSE(Game().ReqRelive());

    Login().ReconnectToServer();
    ASSERT_TRUE(FireUntil([] { return !GameManager::GetInstance().Pause(); }));
    // Resuming repeats the entry, then asks for the area with a mark that this is a reconnect.
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith(kEntry), testing::EndsWith(R"("reconnect":1})")));
    EXPECT_EQ(Login().connectionStatus, SystemLogin::ConnectionStatus::connected);

    server.Push("onNewMail", R"({"m1":{"sent":3000}})");
    ASSERT_TRUE(Eventually([&] { return Logged("GameClient::OnNewMail: json is "); }));
    // The mail has arrived but waits in the queue; the handlers for pushes still work on the new
    // connection.
    EXPECT_EQ(GameManager::MailSys().GetMailById("m1"), nullptr);
    Settle();
    EXPECT_NE(GameManager::MailSys().GetMailById("m1"), nullptr);
}

TEST_F(GameClientTest, AFailedReconnectDoesNotBarTheNext) {
    Login().ReconnectToServer();
    EXPECT_FALSE(Login().Connected) << "no connector is known";
    LogIn();
    LoseConnection();

    // Tries once and waits until the attempt is both given up and logged. Taking the errors
    // afterwards leaves none over for the next attempt.
    const auto failsWith = [&](const char* error) {
        Login().ReconnectToServer();
        ASSERT_TRUE(FireUntil([&] { return !Login().Connected && Logged(error); }));
        TakeErrors();
    };
    // Warnings must be on here, or the check that none repeats the refusal would pass for lack of
    // output.
    DebugManager::switches().enableLogWarning = true;
    server.SetHandshake(R"({"code":500})");
    failsWith("Handshake refused or malformed.");
    EXPECT_FALSE(Logged("RouteSocketClient::handshake")) << "the refusal is told once, as an error";
    // The handshake works again, so this attempt gets further and fails at the entry request.
    server.SetHandshake(R"({"code":200,"sys":{}})");
    server.Reply(kEntry, R"({"code":500})");
    failsWith("RouteSocketCallback::Fire: ");

    server.Reply(kEntry, R"({"code":200})");
    Login().ReconnectToServer();
    EXPECT_TRUE(FireUntil([] { return !GameManager::GetInstance().Pause(); }));
    TakeErrors();
}

TEST_F(GameClientTest, AHandlerMayDropTheClientInsideItsFire) {
    LogIn();
    LoseConnection();
    // Set after the first login, so that the reconnect is what meets the refusal. Its handler
    // drops the connection while that connection's queue is still being fired.
    server.Reply("connector.entryHandler.entryArea", R"({"code":500})");
    Login().ReconnectToServer();
    ASSERT_TRUE(FireUntil([] { return Login().restart; }));
    TakeErrors();
    EXPECT_EQ(Game().Connection(), nullptr);
    // The address is gone along with the connection, so a reconnect has nowhere to go and a full
    // login is needed.
    EXPECT_FALSE(Game().ReqReconnect());
    EXPECT_TRUE(Logged("GameClient::ReqReconnect: Host and port are not correct."));
}

TEST_F(GameClientTest, TheQueueSurvivesAThrowingHandlerAndDefersWhatIsAdded) {
    RouteSocketCallback queue;
    std::string order;
    const auto add = [&](std::function<void()> call) {
        // The call is captured by copy, because it runs in a later Fire, after this parameter has
        // gone.
        queue.Add(UICallbackEvent::Get({"test", [call](const Json&) { call(); }}, {}, true));
    };
    add([] { throw std::runtime_error("broken"); });
    // What a handler adds waits for the next Fire. Otherwise a handler that keeps adding could
    // hold the queue in one Fire for good.
    add([&] { add([&] { order += "late"; }); });
    add([&] { order += "first "; });
    queue.Fire();
    // The third call ran although the first threw; the exception ended up as a logged error.
    EXPECT_EQ(order, "first ");
    queue.Fire();
    EXPECT_EQ(order, "first late");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    // This event is not queued; it is made just to read the text that describes it.
    EXPECT_EQ(UICallbackEvent::Get(Always<&SystemLevel::OnKick>().target, Json::Object(), true).ToString(),
              "Callback is OnKick. Res is {}.");
}

}  // namespace
}  // namespace Tavrin::test
