/*
 * Plays the login server and the game server against the real NetMgr, LoginGame and interface, and
 * checks which calls the client makes in answer. A peer's Call triggers the client, and Take
 * collects the calls that come back while frames are run. Waiting for the network uses frames of
 * zero length, whereas Pass and Step with a number let game time go by, so timers stay under the
 * test's control. NetMgr, the rpc connections, settings and tables are reached through static
 * access, so tests set them up first and disconnect at the end where they connected.
 */
#include "base/Files.h"
#include "data/store/PlayerSave.h"
#include "data/store/Record.h"
#include "data/store/Tables.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/web/WebRequest.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/UiRoot.h"
#include "net/NetTest.h"
#include "net/RpcPeer.h"
#include "net/login/LoginGame.h"
#include "net/login/ModalMsg.h"
#include "net/login/NetMgr.h"
#include "net/rpc/rpc.h"
#include "ui/framework/UIManager.h"

namespace Tavrin::test {
namespace {

using engine::HttpReply;
using engine::HttpRequest;

class RpcLoginTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A fixed time of day keeps the tests independent of the moment they are run at. It is set
        // before NetMgr is first asked for here.
        engine::Clock::Set(base::DateTime(2026, 1, 3, 12));
        NetMgr::Instance();
        Step();
    }

    // Frames in which no time passes, so that the network's delay cannot shift the keep-alive.
    static void Pump() { engine::Scene::Get().Step(0); }

    // The address has to be in the settings before loginTest is called. On return the peer has the
    // connection open, so it can be told to call the client.
    void ConnectLoginServer(RpcPeer& login) {
        engine::Settings::Set("testLoginHost", fmt::format("127.0.0.1:{}", login.Port()));
        NetMgr::Instance().loginTest();
        ASSERT_TRUE(Eventually([&] { return login.OpenConnections() == 1; }));
    }
};

TEST_F(RpcLoginTest, FromTheLoginServerIntoTheGameAndBackAfterSilence) {
    RpcPeer login, game;
    NetMgr::s_setAccount("liubei");
    ConnectLoginServer(login);
    login.Call("c_checkClientDone");
    EXPECT_THAT(login.Take(1, Pump), ElementsAre(R"(s_trylogon["liubei","","","",""])"));

    // The number given here comes back as the last argument of s_logon, on the new connection to
    // the game server.
    login.Call("c_setKp", {123});
    login.Call("c_logonIntoGame", {kLoopback, game.Port()});
    EXPECT_THAT(game.Take(1, Pump), ElementsAre(R"(s_logon["liubei","",123])"));
    EXPECT_FALSE(NetMgr::Instance().isNeedUpdateServerList());

    game.Call("c_setKp", {70000});
    // CharList has no records yet, so the client asks for a new player instead of logging one on.
    game.Call("c_onGetCharlist");
    game.Call("c_logonPlayer");
    EXPECT_THAT(game.Take(3, Pump), ElementsAre(R"(createPlayer[1,"liubei",1,1,1])",
                                                StartsWith("s_initClientInfo"), "s_clientLoadingComplete[]"));
    // Index 2 is s_initClientInfo, after s_logon and createPlayer. Its seven arguments are all
    // sent as text, the type with code 4.
    EXPECT_EQ(game.Received()[2]["codes"].ToString(), "[4,4,4,4,4,4,4]");
    EXPECT_FALSE(rpc::LoginInstance().isConnected());

    // The server stays silent. Pings are seen after 1.1, 5.1, 9.1, 13.1 and 17.1 seconds, and at
    // 21.1 the client reconnects with the number from the game server's c_setKp, not the login
    // server's 123.
    Pass(1.1f);
    for (int ping = 1; ping <= 5; ++ping) {
        ASSERT_THAT(game.Take(1), ElementsAre("s_ping[]"));
        Pass(4);
    }
    EXPECT_THAT(game.Take(1, Pump), ElementsAre(R"(s_reconnect[70000,"liubei"])"));

    game.Call("c_reLogon");
    // With records present, the same c_onGetCharlist now leads to logonPlayer with 2, the first of
    // the two. That name is announced under the key "1" first, and the call then uses the key.
    Tables::addRecord("CharList", 2, std::string("'name'='a'"));
    Tables::addRecord("CharList", 3, std::string("'name'='b'"));
    game.Call("c_onGetCharlist");
    EXPECT_THAT(game.Take(3, Pump),
                ElementsAre("s_clientLoadingComplete[]", R"(r_uk["1","logonPlayer"])", "1[2]"));

    game.Call("c_onPairFailed", {"elsewhere"});
    // Frames of four seconds let any delay before quitting run out quickly.
    EXPECT_TRUE(Eventually(engine::Application::IsQuitting, [] { Step(4); }));
    rpc::Instance().disconnect();
}

// With the OK box of the real interface.
class LoginBoxTest : public RpcLoginTest {
protected:
    void SetUp() override {
        RpcLoginTest::SetUp();
        // The box is found through its row in UIPanels, so the row is added before a test can open
        // it.
        AddRow("UIPanels", {{"Index", static_cast<int>(PanelDef::MsgBoxOK)},
                            {"Name", "MsgBoxOK"},
                            {"Path", "UI/Panels/MsgBoxOK"},
                            {"FullScreen", 0}});
        ui = engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
    }

    // Runs a frame first, so that a change made just before has reached the label. A missing or
    // hidden box gives an empty text.
    std::string Shown() const {
        Step();
        const auto label = ui->FindBelow("MsgBoxOK/label");
        return label && label->ActiveInHierarchy() ? label->GetComponent<kit::Label>()->Text() : "";
    }

    void ClickOk() const {
        const auto button = ui->FindBelow("MsgBoxOK/btnOK");
        ASSERT_TRUE(button && button->ActiveInHierarchy());
        const auto point = ui->GetComponent<kit::UiRoot>()->WorldToScreen(button->Position());
        // Press and release each get a frame of their own, so the button sees them one after the
        // other, as with a real pointer.
        for (const auto action :
             {engine::PointerEvent::Action::Press, engine::PointerEvent::Action::Release}) {
            engine::Input::Post(engine::PointerEvent{action, point});
            Step();
        }
    }

    engine::Ref<engine::SceneObject> ui;
};

TEST_F(LoginBoxTest, AnOutdatedClientIsSentToTheStoreAgainAndAgain) {
    const std::string store = "https://store.example/tavrin";
    engine::Settings::Set("storePage", store);
    std::vector<std::string> opened;
    // The opener refers to the local list, so it is taken out again before the test ends.
    engine::Application::SetUrlOpener(
        [&](const std::string& url, const std::shared_ptr<engine::UrlOpening>&) { opened.push_back(url); });

    RpcPeer login;
    ConnectLoginServer(login);
    EXPECT_TRUE(NetMgr::VerionCheckPass());
    login.Call("c_checkClientVersionDone", {"http://ignored.example"});
    ASSERT_TRUE(AwaitLog("need update client", Pump));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("need update client")));
    EXPECT_FALSE(NetMgr::VerionCheckPass());
    EXPECT_THAT(Shown(), HasSubstr("UI.versionUpdate.apple"));

    // The box must survive the click: each one opens the store once more, and the text still ends
    // with the address. That address comes from the settings, not from the server's argument.
    for (int round = 1; round <= 2; ++round) {
        ClickOk();
        EXPECT_EQ(opened.size(), static_cast<size_t>(round));
        EXPECT_THAT(Shown(), EndsWith(store));
    }
    EXPECT_THAT(opened, testing::Each(store));
    engine::Application::SetUrlOpener({});
    rpc::LoginInstance().disconnect();
}

TEST_F(LoginBoxTest, TheModalMessageUsesTheCommonBoxAndHidesOnlyARegisteredOne) {
    // Nothing is registered yet, and hiding must cope with that.
    ModalMsg::hideMessage();
    ModalMsg::showMessage("请稍候");
    EXPECT_EQ(Shown(), "请稍候");
    ClickOk();
    EXPECT_EQ(Shown(), "");

    const auto own = engine::SceneObject::Create("Waiting");
    // registered() gives a reference, so the assignment makes this the message that hideMessage
    // switches off.
    ModalMsg::registered() = own->AddComponent<ModalMsg>();
    ModalMsg::hideMessage();
    EXPECT_FALSE(own->ActiveSelf());
}

TEST_F(RpcLoginTest, DataBundlesComeOnlyFromTheWeb) {
    RpcPeer login;
    ConnectLoginServer(login);
    // The client itself adds this path to the address that the server names in
    // c_checkFileVersionDone.
    engine::WebRequest::Serve("https://data.test/Server/DataBundles/android/",
                              [](const HttpRequest&) { return HttpReply::Ok(R"({"a": "text"})"); });
    login.Call("c_checkFileVersionDone", {"https://data.test"});
    const std::string cache = engine::Application::DataFolder() + "/BundleCache";
    EXPECT_TRUE(Eventually([&] { return base::ListFiles(cache).size() == 9; }, Pump));

    login.Call("c_checkFileVersionDone", {"file:///etc"});
    ASSERT_TRUE(AwaitLog("download failed: ", Pump));
    EXPECT_THAT(TakeErrors(), ElementsAre("download failed: ", "It is no web address."));
    rpc::LoginInstance().disconnect();
}

TEST_F(RpcLoginTest, ANoticeSetsOneFieldAndNeverLowersItsVersion) {
    // The content imitates the 'field'='value' form in which records are written. It has to end up
    // in Content as a whole, without setting Admin. Its version 3.7 is below the stored 5, so 5
    // stays.
    engine::WebRequest::Serve(
        "", [](const HttpRequest&) { return HttpReply::Ok(R"({"ver": 3.7, "content": "hi','Admin'='1"})"); });
    PlayerSave::setInt("notice_ver", 5, false);
    NetMgr::Instance().StartRoutine(NetMgr::Instance().download_notice());
    Step(3);
    EXPECT_EQ(Tables::getStringValue("Notice", 1, "Content"), "hi','Admin'='1");
    EXPECT_EQ(Tables::getStringValue("Notice", 1, "Admin"), "");
    EXPECT_EQ(PlayerSave::getInt("notice_ver", 0, false), 5);
}

TEST_F(RpcLoginTest, TheAccountIsTheDevicesUnlessAChannelNamesIt) {
    EXPECT_EQ(NetMgr::s_getAcc(), engine::Device::UniqueId());
    // On this platform the account is the openID of the login record, no longer the device's id.
    engine::Settings::Set("platform", "tencent");
    Tables::updateRecord("Plat_LoginRet", 0, std::string("'openID'='o1'"));
    EXPECT_EQ(NetMgr::s_getAcc(), "o1");
    EXPECT_EQ(NetMgr::getVerString(), "1.0.0");
}

TEST_F(RpcLoginTest, TheDayChangesAtTheServersMidnight) {
    LoginGame& game = LoginGame::Instance();
    int days = 0;
    game.OnDayChangeCallback += [&] { ++days; };
    // Starts at 86370 seconds. After 29.5 more it is 86399.5 and no day has passed; after another
    // 3 it is 86402.5, beyond 86400, so the callback has run once and the time reads 86402.
    game.m_serverTime = 86400 - 30;
    game.onEnterEnd();
    // Second 0 is shown as eight o'clock, so dates are eight hours ahead of UTC.
    EXPECT_EQ(game.getServerDate(0), base::DateTime(1970, 1, 1, 8));
    Pass(29.5f);
    EXPECT_EQ(days, 0);
    Pass(3);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(game.getServerTime(), 86402);
}

}  // namespace
}  // namespace Tavrin::test
