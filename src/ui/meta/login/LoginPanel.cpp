/*
 * Signs the player in and leads on to the home screen. After a short delay onShow starts with the
 * stored guest account or with Google, and a successful platform answer goes to
 * AfterPlateformAuth. That routine logs in through TavrinClientManager, then greets the account
 * and offers to continue, or falls back to ShowPlatformButton, which also compares versions to
 * decide about the guest button. The account is shared state held by the manager. guestRefusal_
 * and platformFailed_ connect the version check with Google's answer, so that the refusal is told
 * once for a failure.
 */
#include "ui/meta/login/LoginPanel.h"

#include <optional>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "data/store/LocalizationInfo.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "net/platform/GooglePayAndroid.h"
#include "player/account/TavrinClientManager.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kSignInDelay = 0.3f;
// Lets the busy mark be drawn before the save is opened.
constexpr float kEnterDelay = 0.05f;
constexpr size_t kFewestVersionParts = 2;
constexpr size_t kMostVersionParts = 4;

std::optional<AccountInfo>& Account() {
    // This is a reference to the manager's own optional, so changes made through it are changes to
    // the shared account.
    return TavrinClientManager::instance()->account();
}

bool HasGuestAccount() {
    return Account() && Account()->type == EAccountType::guest;
}

// Nothing unless the text is two to four numbers joined by dots.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    std::vector<int> parts;
    for (const std::string& piece : base::Split(text, '.')) {
        const std::optional<int> number = base::ParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        parts.push_back(*number);
    }
    // 1.4.2 gives the parts 1, 4 and 2, while a lone 7 is refused for having too few parts and
    // 1.2.3.4.5 for having too many.
    if (parts.size() < kFewestVersionParts || parts.size() > kMostVersionParts) return std::nullopt;
    return parts;
}

std::string GuestRefusal(const std::string& serverVersion, const std::string& ownVersion) {
    return LocalizationInfo::getTextWithParam("UI.login.noWayIn",
                                              {TavrinClientManager::serverURL(), serverVersion, ownVersion});
}

}  // namespace

ENGINE_COMPONENT(LoginPanel);

engine::Ref<LoginPanel> LoginPanel::Inst() {
    // The slot is empty until OnStart writes the panel into it.
    return base::FirstUse<engine::Ref<LoginPanel>>();
}

void LoginPanel::Describe(engine::Fields& fields) {
    fields("GoogleLoginBtn", googleLoginBtn_);
    fields("AppleLoginBtn", appleLoginBtn_);
    fields("ContinueBtn", continueBtn_);
    fields("GuestBtn", guestBtn_);
    fields("loading", loading_);
    fields("logoCHS", logoCHS_);
    fields("logoCHT", logoCHT_);
    fields("logoEN", logoEN_);
    fields("logoSP", logoSP_);
    fields("ScreenName", screenName_);
    fields("verLab", verLab_);
    fields("loadingLabel", loadingLabel_);
    // This handler is registered under its name; the button clicks are bound in OnStart.
    fields.Method("OnClickWechatLogin", this, &LoginPanel::OnClickWechatLogin);
}

void LoginPanel::OnStart() {
    base::FirstUse<engine::Ref<LoginPanel>>() = this;
    kit::BindClick(googleLoginBtn_, this, &LoginPanel::LoginByGoogle);
    kit::BindClick(appleLoginBtn_, this, &LoginPanel::OnClickAppleLogin);
    kit::BindClick(continueBtn_, this, &LoginPanel::OpenHomePanel);
    kit::BindClick(guestBtn_, this, &LoginPanel::LoginByGuest);
    // With a stored account, or with no language set yet, the preferred language is applied.
    // Without an account, a language that is already set stays.
    if (Account() || LocalizationInfo::language() == eLocalLanguage::none)
        LocalizationInfo::SetLanguage(LocalizationInfo::PreferredLanguage());
    HideAllButtons();
    SetLogoByLanguage();
    // ShowPlatformButton shows whichever button this holds. Were it the guest button, the version
    // check there would be skipped.
    platformBtn_ = googleLoginBtn_;
}

void LoginPanel::onShow(const PanelArgs& args) {
    loading_->SetActive(true);
    HideAllButtons();
    // Until the delay has passed, the loading mark stands alone and there is no button to click.
    Invoke(&LoginPanel::RealShow, kSignInDelay);
}

void LoginPanel::RealShow() {
    LoginByGoogle();
    verLab_->SetText(engine::Application::Version());
}

void LoginPanel::HideAllButtons() {
    for (const Object& button : {googleLoginBtn_, appleLoginBtn_, continueBtn_, guestBtn_})
        button->SetActive(false);
}

// The Spanish logo adds to the English one.
void LoginPanel::SetLogoByLanguage() {
    const eLocalLanguage language = LocalizationInfo::language();
    logoCHS_->SetActive(language == eLocalLanguage::chs);
    logoCHT_->SetActive(language == eLocalLanguage::cht);
    logoSP_->SetActive(language == eLocalLanguage::sp);
    // English is the fallback for any language but the two Chinese ones, so this line has to
    // follow those that set their logos, whose state it reads back.
    logoEN_->SetActive(!logoCHS_->ActiveSelf() && !logoCHT_->ActiveSelf());
}

// A returning guest signs in as the account that holds its save, whatever the device's id has become.
void LoginPanel::LoginByGuest() {
    const std::string openid = HasGuestAccount() ? Account()->openid : engine::Device::UniqueId();
    StartRoutine(
        AfterPlateformAuth(EAccountType::guest, openid, LocalizationInfo::getText("UI.login.guestName")));
}

void LoginPanel::LoginByGoogle() {
    // A stored guest account goes ahead of Google, even when the player has clicked Google's
    // button.
    if (HasGuestAccount()) return LoginByGuest();
    GooglePayAndroid::Inst()->TryToLogin({this, &LoginPanel::OnGoogleAnswer});
}

// The bridge's notice offers the guest button, which the server may not let this version have.
void LoginPanel::OnGoogleAnswer(bool succeeded, const std::string& openid, const std::string& displayName) {
    // Kept for ShowPlatformButton, which may learn of the refusal after this failure. On the first
    // failure guestRefusal_ is usually still empty, so nothing is shown here and that routine
    // tells it; on later ones the text is known and is shown at once.
    platformFailed_ = !succeeded;
    if (!succeeded && !guestRefusal_.empty()) MsgBox::show(guestRefusal_);
    StartRoutine(succeeded ? AfterPlateformAuth(EAccountType::google, openid, displayName)
                           : ShowPlatformButton());
}

void LoginPanel::LoginByApple() {
    HideAllButtons();
    if (HasGuestAccount()) return LoginByGuest();
    if (!Account()) {
        StartRoutine(ShowPlatformButton());
    } else if (const auto apple = GetComponent<SignInWithApple>()) {
        // Handlers of an earlier attempt are removed first; otherwise one answer would start
        // several logins.
        apple->onCredentialState.Clear();
        apple->onCredentialState += {this, &LoginPanel::AppleGetAuthCallback};
        apple->GetCredentialState(Account()->openid);
    }
}

void LoginPanel::AppleGetAuthCallback(bool authorised) {
    if (!authorised || !Account()) return appleLoginBtn_->SetActive(true);
    StartRoutine(AfterPlateformAuth(EAccountType::apple, Account()->openid, Account()->screen_name));
}

void LoginPanel::OnClickAppleLogin() {
    const auto apple = GetComponent<SignInWithApple>();
    // The button disappears while Apple's sign-in is running, and AppleAuthCallback brings it back
    // after a failure. Without the component it stays, as no callback would restore it.
    appleLoginBtn_->SetActive(!apple);
    if (apple) apple->Login({this, &LoginPanel::AppleAuthCallback});
}

void LoginPanel::AppleAuthCallback(const SignInWithApple::LoginResult& result) {
    const SignInWithApple::UserInfo& user = result.userInfo;
    // A blank token is what marks a failed sign-in here, whatever the error texts say.
    if (base::IsBlank(user.idToken)) {
        DebugManager::LogError(result.error);
        DebugManager::LogError(user.error);
        return appleLoginBtn_->SetActive(true);
    }
    StartRoutine(AfterPlateformAuth(EAccountType::apple, user.userId, user.displayName));
}

void LoginPanel::OnClickWechatLogin() {
    MsgBoxOK::show("Unsupport");
}

// Only an app that is newer than its server lets guests in.
engine::Routine LoginPanel::ShowPlatformButton() {
    loading_->SetActive(false);
    // The button is shown before the server is asked, so a slow answer does not keep the player
    // from trying again.
    platformBtn_->SetActive(true);
    if (platformBtn_ == guestBtn_) co_return;

    const std::optional<std::string> serverText =
        co_await TavrinClientManager::instance()->getServerVersion();
    // No answer leaves the guest button and any earlier refusal as they were.
    if (!serverText) co_return;
    const std::string ownText = engine::Application::Version();
    // The parts compare as vectors, number by number from the left: 1.10 is above 1.9, and 1.2.0
    // is above 1.2 because the longer one wins when the rest is equal. Equal versions do not let
    // guests in.
    const auto own = ParseVersion(ownText);
    const auto server = ParseVersion(*serverText);
    if (!own || !server) {
        DebugManager::LogError(
            base::Format("Cannot compare the versions {0} and {1}.", ownText, *serverText));
        // An unreadable version of the app itself is just logged; an unreadable one from the
        // server is reported further as an unusable answer.
        if (!server)
            TavrinClientManager::TellUnusableAnswer(TavrinClientManager::AnswerReason(
                "versionUnreadable", {TavrinClientManager::Quoted(*serverText)}));
        co_return;
    }
    // The player may have signed in while the server was being asked.
    const bool guestsWelcome = *own > *server;
    // AfterPlateformAuth hides the platform button when a sign-in begins, so that button's state
    // tells whether guests still need theirs.
    guestBtn_->SetActive(guestsWelcome && platformBtn_->ActiveSelf());
    // This has to be read before the next line overwrites guestRefusal_. It keeps a repeated check
    // from opening the same box again, since OnGoogleAnswer shows a refusal that is already known.
    // The test of platformFailed_ keeps the box away when Google succeeded and it was the server
    // login that failed.
    const bool firstRefusal = !guestsWelcome && guestRefusal_.empty();
    guestRefusal_ = guestsWelcome ? "" : GuestRefusal(*serverText, ownText);
    if (firstRefusal && platformFailed_) MsgBox::show(guestRefusal_);
}

// A failed login keeps the stored account, so a returning player can go on without the server.
engine::Routine LoginPanel::AfterPlateformAuth(EAccountType type, std::string openid,
                                               std::string displayName) {
    // The two strings are parameters by value because the routine outlives its caller's variables
    // once it is suspended.
    const auto client = TavrinClientManager::instance();
    HideAllButtons();
    loadingLabel_->SetKey("UI.login.signingIn");
    loading_->SetActive(true);
    co_await client->Login(type, openid);
    loading_->SetActive(false);
    // The outcome is judged by whether an account is held now, and not by a result of Login.
    if (Account()) {
        // The greeting comes before the wait, so the name is visible during a download. The
        // download has to end before the questions that follow: whether the cloud save was missed,
        // and whether there is a save file, which decides the label of the continue button.
        Welcome(displayName);
        while (client->IsDownloadingFile()) co_await engine::NextFrame();
        if (client->MissedCloudSave()) co_await TellMissedCloudSave();
        OfferToContinue();
    } else {
        // Started separately and not awaited, so the loading label is reset below without waiting
        // for the server's version.
        StartRoutine(ShowPlatformButton());
    }
    loadingLabel_->SetKey("UI.loading");
}

// Once the player has read why, what is left to do without the cloud's copy, before a new game is offered.
engine::Routine LoginPanel::TellMissedCloudSave() {
    const auto readingNotice = [] { return UIManager::getTopPanel() == PanelDef::MsgBoxOK; };
    while (readingNotice()) co_await engine::NextFrame();
    // The wait above lets a notice that is already on top be closed before this one replaces it.
    // The wait below holds back the caller, and with it the continue button, until this one is
    // closed too.
    MsgBoxOK::show(LocalizationInfo::getText("UI.login.cloudSaveMissed"));
    while (readingNotice()) co_await engine::NextFrame();
}

void LoginPanel::Welcome(const std::string& displayName) {
    HideAllButtons();
    // The caller must have checked that there is an account, as dereferencing an empty optional is
    // undefined.
    AccountInfo& account = *Account();
    // The exchange stores the new name and hands back the old one for the comparison. The account
    // is saved when the name or the language has changed, and not at every login.
    const bool renamed = std::exchange(account.screen_name, displayName) != displayName;
    const bool needsLanguage = account.language == eLocalLanguage::none;
    if (needsLanguage) account.language = LocalizationInfo::language();
    if (renamed || needsLanguage) TavrinClientManager::instance()->SaveAccount();

    SetLogoByLanguage();
    screenName_->SetEnabled(true);
    screenName_->SetText(displayName);
}

void LoginPanel::OfferToContinue() {
    continueBtn_->SetActive(true);
    // The file is looked for at each call, so the label is also right when Loading comes back here
    // after a failed start.
    const bool hasSave = TavrinClientManager::instance()->DBFileExist();
    continueBtn_->GetComponentInChildren<kit::Label>()->SetKey(hasSave ? "UI.login.continue"
                                                                       : "UI.login.newgame");
}

void LoginPanel::OpenHomePanel() {
    // With the buttons hidden, a second click cannot schedule Loading again during the delay.
    HideAllButtons();
    loading_->SetActive(true);
    Invoke(&LoginPanel::Loading, kEnterDelay);
}

void LoginPanel::Loading() {
    GameBehaviour::GetInstance().AfterLogin();
    // The home screen hides this one, unless the save did not open. Then the player may try again.
    if (!IsShow()) return;
    // Undoes what OpenHomePanel did, so the same button can start another attempt.
    loading_->SetActive(false);
    OfferToContinue();
}

}  // namespace Tavrin
