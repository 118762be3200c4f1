/*
 * Tests signing in, from the login screen down to the platform layer, with scripted sign-in
 * services and a web server that gives a fixed reply. A test prepares the account, installs a
 * service or a reply and then calls ShowLogin; this order matters, because the screen signs in by
 * itself as it opens. Results are read from the buttons, labels and message boxes, from the stored
 * account and from the errors logged. The last tests call the platform classes directly, without
 * the screen.
 */
#include "MenuFixture.h"
#include "data/store/LocalizationInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "net/platform/GooglePayAndroid.h"
#include "net/platform/PlatformManager.h"
#include "support/TableRows.h"
#include "ui/meta/login/LoginPanel.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;

// Signs in at once, and opens only the saved game "kept".
class WillingPlayGames : public PlayGames {
public:
    // Answers before the call returns, so the caller's handler runs inside its own request.
    void Authenticate(base::Delegate<void(SignInStatus)> done) override { done(SignInStatus::Success); }
    std::string UserId() const override { return "g77"; }
    std::string UserDisplayName() const override { return "Ada"; }
    // The reply carries the filename back in both cases, so Delete can record which game it was
    // given.
    void Open(const std::string& filename, Source, Conflict, Opened done) override {
        done(filename == "kept", {filename});
    }
    void Delete(const SavedGame& game) override { deleted.push_back(game.filename); }

    // Outlives the hand-over to PlayGames::Install, after which the test can reach it only by a
    // reference taken earlier.
    std::vector<std::string> deleted;
};

// Answers every sign-in with the same status.
class RefusingPlayGames : public PlayGames {
public:
    explicit RefusingPlayGames(SignInStatus status) : status_(status) {}
    void Authenticate(base::Delegate<void(SignInStatus)> done) override { done(status_); }

private:
    SignInStatus status_;
};

// A sign-in component that answers at once with whatever result the test last put into it, and
// says of any user that the credential does not hold.
class ScriptedApple : public SignInWithApple {
public:
    void Login(base::Delegate<void(const LoginResult&)> done) override { done(result); }
    void GetCredentialState(const std::string&) override { onCredentialState(false); }

    LoginResult result;
};

class LoginTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Settings::Set("accountFileKey", "0123456789abcdef");
        // Tests reach this component through GooglePayAndroid::Inst(), so one has to be in the
        // scene.
        engine::SceneObject::Create("Google")->AddComponent<GooglePayAndroid>();
    }

    // Closes all panels first, so that tests which loop over cases get a newly opened login screen
    // each time. The wait gives the sign-in and the server's reply time to reach the screen.
    static void ShowLogin() {
        UIManager::closeToPanel(None);
        UIManager::showPanel(Login);
        Pass(0.6f);
    }

    // Leaves the local service for a server that has only this to say.
    void UseServer(const std::string& reply) {
        const std::string address = "https://accounts" + std::to_string(++servers_) + ".test";
        engine::Settings::Set("accountServer", address);
        // The handler holds its own copy of the reply, since it is called after this method has
        // returned.
        engine::WebRequest::Serve(address, [=](const auto&) { return engine::HttpReply::Ok(reply); });
    }

private:
    int servers_ = 0;
};

TEST_F(LoginTest, GoogleAccountSignsInUnaskedAndKeepsItsNameAndLanguage) {
    // Without an account and without a chosen language, the name must come from the service and
    // the language from the locale: "zh_CN" gives chs and the Chinese logo.
    Client().account().reset();
    engine::Settings::Set("locale", "zh_CN");
    LocalizationInfo::SetLanguage(eLocalLanguage::none);
    PlayGames::Install(std::make_unique<WillingPlayGames>());
    ShowLogin();

    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login));
    EXPECT_EQ(Text("ScreenName"), "Ada");
    EXPECT_EQ(Text("ContinueBtn/Label"), "UI.login.newgame");
    EXPECT_TRUE(Shows("logoCHS"));
    EXPECT_FALSE(Shows("logoEN"));
    // Loads the account from its file again, so the checks below prove that it was saved and not
    // merely held in memory.
    Client().LoadAccount();
    EXPECT_EQ(Client().account()->type, EAccountType::google);
    EXPECT_EQ(Client().account()->screen_name, "Ada");
    EXPECT_EQ(Client().account()->language, eLocalLanguage::chs);
}

// A failure joins the general text and the text for its status with a hyphen. The plain PlayGames,
// used where no status is given, cannot sign in at all, and then the welcome stands without the
// general text before it.
TEST_F(LoginTest, AGoogleSignInThatFailsIsToldByItsStatusAndOneThatCannotRunByTheWelcomeAlone) {
    AddText("UI.cannotlogin.google", "Google Play sign-in");
    AddText("UI.cannotlogin.google.Canceled", "cancelled");
    AddText("UI.cannotlogin.google.InternalError", "internal error");
    AddText("UI.cannotlogin.google.Unavailable", "Welcome! Google sign-in is not available here.");
    const std::pair<std::optional<SignInStatus>, const char*> cases[] = {
        {SignInStatus::Canceled, "Google Play sign-in-cancelled"},
        {SignInStatus::InternalError, "Google Play sign-in-internal error"},
        {std::nullopt, "Welcome! Google sign-in is not available here."},
    };
    for (const auto& [status, told] : cases) {
        if (status) {
            PlayGames::Install(std::make_unique<RefusingPlayGames>(*status));
        } else {
            PlayGames::Install(std::make_unique<PlayGames>());
        }
        // The account is dropped in every round, so that the login starts from nothing each time.
        Client().account().reset();
        ShowLogin();
        EXPECT_EQ(Text("MsgBoxOK/label"), told);
    }
}

TEST_F(LoginTest, OnlyAnAppNewerThanItsServerOffersTheGuestButton) {
    Client().account().reset();
    engine::Settings::Set("appVersion", "1.10.0");
    // Versions are compared number by number: 1.9.5 is older than 1.10.0 because 9 is less than
    // 10, though as text it would sort after it. An equal or newer server hides the button, and so
    // does a version that cannot be read.
    const std::pair<std::string, bool> cases[] = {
        {"1.9.5", true}, {"1.10.0", false}, {"2.0", false}, {"", false}, {"soon", false}};
    for (const auto& [version, offered] : cases) {
        UseServer(R"({"code": 200, "data": {"version": ")" + version + R"("}})");
        ShowLogin();
        EXPECT_TRUE(Shows("GoogleLoginBtn"));
        EXPECT_EQ(Shows("GuestBtn"), offered) << version;
    }
    // Just the two unreadable versions, the empty one and "soon", are logged, in the order of the
    // cases.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("1.10.0 and ."), testing::HasSubstr("soon")));
}

TEST_F(LoginTest, ReturningGuestGoesOnWhenTheServerRefuses) {
    // The account that the fixture provides is kept here, which makes this a returning guest and
    // the label "continue" rather than "newgame".
    UseServer(R"({"code": 500})");
    ShowLogin();
    EXPECT_TRUE(Shows("ContinueBtn"));
    EXPECT_EQ(Text("ContinueBtn/Label"), "UI.login.continue");
    // Takes the errors off the log without checking their wording.
    TakeErrors();
}

TEST_F(LoginTest, AppleSignInIsOfferedAgainUntilItGivesAToken) {
    Client().account()->type = EAccountType::apple;
    ShowLogin();
    // Clears away whatever the first attempt, made without the service, opened over the login
    // screen.
    UIManager::closeToPanel(Login);
    // The service joins the panel only after it has opened, so the sign-in is started by hand on
    // the next line.
    const auto apple = Node("LoginPanel")->AddComponent<ScriptedApple>();
    LoginPanel::Inst()->LoginByApple();

    // A token of nothing but a space counts as none. Both errors, that of the result and that of
    // the user's details, are reported in this order, and the button stays there for another try.
    apple->result = {.error = "refused", .userInfo = {.idToken = " ", .error = "no user"}};
    Click("AppleLoginBtn");
    EXPECT_THAT(TakeErrors(), ElementsAre("refused", "no user"));

    // With a token the sign-in goes through, and the userId becomes the account's openid.
    apple->result = {.userInfo = {.userId = "a5", .idToken = "token", .displayName = "Bo"}};
    Click("AppleLoginBtn");
    Step(3);
    EXPECT_TRUE(Shows("ContinueBtn"));
    EXPECT_EQ(Client().account()->openid, "a5");
}

TEST_F(LoginTest, SavedGameIsDeletedOnlyWhenItOpens) {
    auto client = std::make_unique<WillingPlayGames>();
    // Taken before the client is moved. The reference stays good because moving a unique_ptr
    // leaves the object where it is, for as long as PlayGames owns it.
    const auto& deleted = client->deleted;
    PlayGames::Install(std::move(client));
    GooglePayAndroid::Inst()->DeleteGameData("lost");
    GooglePayAndroid::Inst()->DeleteGameData("kept");
    EXPECT_THAT(deleted, ElementsAre("kept"));
}

TEST_F(LoginTest, CoverIsClippedFromTheLowerLeftOfALargerScreen) {
    // Rows count from the top, and the cover is 1024 by 700. It begins at row 1440 - 700 = 740, so
    // the screen's (0, 1439) becomes (0, 699) and (1023, 740) becomes (1023, 0).
    engine::Bitmap screen(2560, 1440);
    *screen.At(0, 1439) = 1;
    *screen.At(1023, 740) = 2;
    const engine::Bitmap cover = GooglePayAndroid::CoverFrom(screen);
    EXPECT_EQ(*cover.At(0, 699), 1);
    EXPECT_EQ(*cover.At(1023, 0), 2);
}

TEST_F(LoginTest, PlatformIsInstalledOnceAndCallsItsHostOnlyOnAndroid) {
    const auto later = engine::SceneObject::Create("Later");
    // The first object to be given gets the platform; a second Init adds nothing to the other one.
    SDK::PlatformManager::Init(ui);
    SDK::PlatformManager::Init(later);
    EXPECT_FALSE(later->GetComponent<SDK::BasicPlatform>());
    bool loggedOut = false;
    SDK::PlatformManager::Login(nullptr, {this, [&] { loggedOut = true; }});
    SDK::PlatformManager::platform()->LogOutCallBack();
    EXPECT_TRUE(loggedOut);

    // One entry for each call that reaches the host. Three calls are made below and two entries
    // expected, since the first is made before the platform is set to Android.
    std::vector<size_t> argumentCounts;
    engine::HostBridge::SetHost([&](const engine::HostCall& call) {
        argumentCounts.push_back(call.arguments.size());
        return engine::HostValue();
    });
    const std::vector<std::string> texts = {"a", "b", "c"};
    SDK::AndroidPlatform::CallAndroidFunc("pay", texts);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    SDK::AndroidPlatform::CallAndroidFunc("pay", texts);
    // A list on its own is spread into its three texts; after another argument it is passed whole,
    // which makes two.
    SDK::AndroidPlatform::CallAndroidFunc("pay", "order", texts);
    EXPECT_THAT(argumentCounts, ElementsAre(3, 2));
}

}  // namespace
}  // namespace Tavrin::test
