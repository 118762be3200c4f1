/*
 * Checks how the platform plugins talk to the host side of an Android app. A replaceable host
 * records each call and returns an answer that the test chooses, so class, member and arguments
 * can be compared without a device. Results from the host travel the other way, as text passed to
 * a component by method name, and are followed to the registered listeners or to the rpc server.
 * Tests that need the recording host call BecomeAndroid before they use a plugin.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "net/NetTest.h"
#include "net/RpcPeer.h"
#include "net/login/LoginGame.h"
#include "net/platform/HostServices.h"
#include "net/platform/MSDK_Plugin.h"
#include "net/platform/Plat_LoginRetInfo.h"
#include "net/platform/QH360_Plugin.h"
#include "net/platform/UAPlugin.h"
#include "net/rpc/rpc.h"

namespace Tavrin::test {
namespace {

using engine::HostCall;
using engine::HostValue;
using engine::SceneObject;

constexpr const char* kLoginResult = "'acToken'='s3cretA','payToken'='s3cretP','refreshToken'='s3cretR'";

class HostBridgesTest : public NetTest {
protected:
    void BecomeAndroid() {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // The host reads answer at the time of each call, so a test can change the reply between
        // two calls.
        engine::HostBridge::SetHost([this](const HostCall& call) {
            calls.push_back(call);
            return answer;
        });
    }

    std::vector<HostCall> calls;
    HostValue answer;
};

TEST_F(HostBridgesTest, ADesktopAnswersAsAbsent) {
    MSDK_Plugin::loginQQ();
    QH360_Plugin::login();
    const auto host = SceneObject::Create("UAPlugin");
    host->AddComponent<SSLHelper>();
    EXPECT_FALSE(host->AddComponent<UAPlugin>()->IsInstalled(UAPlugin::SHARE_MEDIA::QQ));
    Step();
    EXPECT_THROW(Wechat_AndroidApi::shareWechat("t", "d", "u"), engine::HostError);
}

TEST_F(HostBridgesTest, CallsReachTheirHostClasses) {
    BecomeAndroid();
    MSDK_Plugin::loginWX();
    QH360_Plugin::switchAccount();
    Wechat_AndroidApi::shareWechat("title", "desc", "url");
    // The text has to exist before SSLHelper is attached. No Step follows, so AddComponent itself
    // must lead to the trust call, which passes the text as the two bytes 'c' and 'a'.
    engine::Resources::AddText("Certs/AndroidCaList", "ca");
    SceneObject::Create("Trust")->AddComponent<SSLHelper>();

    using enum HostCall::Kind;
    const std::string screenshot = engine::Application::DataFolder() + "/Sceenshot.png";
    // The order of the calls is pinned too. shareWechat takes title, description and URL, but
    // hands the URL over before the description.
    EXPECT_THAT(calls,
                ElementsAre(HostCall{StaticMethod, "com.tencent.tmgp.Zelvo.MainActivity", "login", {1}},
                            HostCall{Method, "activity", "doSdkSwitchAccount", {true}},
                            HostCall{StaticMethod,
                                     "com.brightmoor.velmora2.PayActivity",
                                     "Share",
                                     {"title", "url", "desc", screenshot, 1}},
                            HostCall{StaticMethod,
                                     "com.Merrow.Bigmerrow.SSLHelper",
                                     "trust",
                                     {std::vector<std::uint8_t>{'c', 'a'}}}));
}

TEST_F(HostBridgesTest, TheDeviceIdFallsBackToTheEnginesSilently) {
    BecomeAndroid();
    const std::pair<HostValue, std::string> cases[] = {
        {"imei", "imei"}, {"", engine::Device::UniqueId()}, {{}, engine::Device::UniqueId()}};
    for (const auto& [given, id] : cases) {
        answer = given;
        EXPECT_EQ(DeviceInfo::getDeviceId(), id);
    }
    EXPECT_FALSE(Logged("DeviceInfo::getDeviceId"));
}

TEST_F(HostBridgesTest, TheSocialSdkStartsWithItsSettingsAndEndsWithItsComponent) {
    BecomeAndroid();
    // Set before the component starts, because its configuration is built then. The social_ prefix
    // is dropped on the way, so social_appKey_qq arrives as appKey_qq.
    engine::Settings::Set("social_appKey_qq", "qqkey");
    const auto host = SceneObject::Create("UAPlugin");
    host->AddComponent<UAPlugin>();
    Step();
    engine::DestroyImmediate(host);

    using testing::Field;
    // ASSERT, because calls[0] is read next. The uaExit entry has to come from DestroyImmediate
    // itself, as no further Step runs.
    ASSERT_THAT(calls,
                ElementsAre(Field(&HostCall::member, "uaInit"), Field(&HostCall::member, "setListener"),
                            Field(&HostCall::member, "uaExit")));
    const Json configuration = Json::Parse(std::get<std::string>(calls[0].arguments[0]));
    EXPECT_EQ(configuration.Size(), 15);
    EXPECT_EQ(configuration["appKey_qq"].Text(), "qqkey");
}

TEST_F(HostBridgesTest, ALoginResultGoesToTheListenersOrTheServerAndNeverToTheLog) {
    // The listeners add different amounts, so the sum tells which of them ran: 11 is one call to
    // each of the two late ones, while the early one would add 100.
    int logins = 0;
    QH360_Plugin::registOnLogin([&] { logins += 100; });  // Too early to count.
    const auto qihoo = SceneObject::Create("QH360"), tencent = SceneObject::Create("MSDK");
    qihoo->AddComponent<QH360_Plugin>();
    tencent->AddComponent<MSDK_Plugin>();
    QH360_Plugin::registOnLogin([&] { logins += 1; });
    MSDK_Plugin::registOnLogin([&] { logins += 10; });

    qihoo->Call("OnGotTokenInfo", kLoginResult);
    EXPECT_EQ(Plat_LoginRetInfo::self()->payToken(), "s3cretP");
    // This text breaks off inside the value. The listener is still called, and the fragment must
    // stay out of the log as well.
    tencent->Call("OnLogin", "'acToken'='s3cret");
    EXPECT_EQ(logins, 11);

    RpcPeer server;
    rpc::Instance().connecting(kLoopback, server.Port());
    ASSERT_TRUE(Eventually([] { return rpc::Instance().isConnected(); }));
    // From here on a login result goes to the server as s_refreshBuyToken, and the listeners' sum
    // stays at 11.
    LoginGame::Instance().onEnterEnd();
    tencent->Call("OnLogin", kLoginResult);
    EXPECT_THAT(server.Take(1), ElementsAre(R"(s_refreshBuyToken["s3cretA","s3cretP","s3cretR"])"));
    EXPECT_EQ(logins, 11);
    // All three tokens begin with s3cret, as does the broken-off one, so a single search covers
    // every result in this test.
    EXPECT_FALSE(Logged("s3cret"));
    rpc::Instance().disconnect();
}

}  // namespace
}  // namespace Tavrin::test
