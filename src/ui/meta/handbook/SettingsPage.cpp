/*
 * Connects the buttons of the settings page to the audio manager, the log switch and the account
 * client. OnWake binds the clicks once, OnEnable brings the view up to date whenever the page
 * appears, and the cooldowns of the cloud save are worked out anew on every update. The enabled
 * state of the two transfer buttons holds the result of that work, and ConfirmTransfer reads it at
 * the click. Changing the language and deleting the account both end in a message that quits the
 * application.
 */
#include "ui/meta/handbook/SettingsPage.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "core/AudioMgr.h"
#include "core/debug/OutLogBehaviour.h"
#include "core/util/Utility.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/account/TavrinClientManager.h"
#include "ui/framework/Fill.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/MsgBoxOkCancel.h"

namespace Tavrin {
namespace {

// One hour between two transfers in the same direction. Upload and download are timed separately.
constexpr int kCooldownSeconds = 3600;
// Only has to exceed the cooldown, so that a transfer that never took place does not block the
// first one.
constexpr double kAgeOfNever = 99999;

TavrinClientManager& Client() {
    return *TavrinClientManager::instance();
}

// `lastTime` is in Unix milliseconds, and 0 when there was no such transfer.
void ShowCooldown(kit::Button& button, kit::Label& countdown, base::DateTime now, std::int64_t lastTime) {
    const double age = lastTime == 0
                           ? kAgeOfNever
                           : (now - TavrinClientManager::UnixTimeStampToDateTime(lastTime)).TotalSeconds();
    // A transfer 600.7 seconds ago leaves 3600 - 600 = 3000 seconds to show.
    countdown.SetText(Utility::FormatSeconds(static_cast<float>(kCooldownSeconds - std::trunc(age))));
    // Strictly greater: at exactly 3600 seconds the button is still off.
    button.SetEnabled(age > kCooldownSeconds);
}

void ConfirmTransfer(const kit::Button& button, const char* questionKey,
                     MsgBoxOkCancel::VoidDelegate transfer) {
    // The clock comes first. Without server time UpdateSaveLoadTime switches the buttons off too,
    // and the player would be told of a cooldown that is not the reason.
    if (!Client().ServerTimeSynced()) return Client().TellWhyClockUnsynced();
    if (!button.Enabled()) return MsgBoxOK::show(LocalizationInfo::getText("UI.error.saveloadCooldown"));
    MsgBoxOkCancel::show(LocalizationInfo::getText(questionKey), std::move(transfer));
}

// What a deletion deletes, in the player's words: the server's account only where there is a server. The save
// is never deleted, and its folder is named.
std::string TellDeletion(const std::string& key) {
    // For the key "UI.account.delete.done" a build without a server URL reads
    // "UI.account.delete.done.local", so each key passed in needs both texts.
    const bool withServer = !TavrinClientManager::serverURL().empty();
    return LocalizationInfo::getTextWithParam(withServer ? key : key + ".local",
                                              {TavrinClientManager::QuotedWhole(Client().GetAccountKey())});
}

// Nothing on this device is touched until the server has agreed. The client explains a failure.
engine::Routine DeleteAccount() {
    // co_await suspends until the client has its answer; on false the routine ends with the local
    // data intact.
    if (!co_await Client().DeleteAccount()) co_return;
    base::RemoveFile(TavrinClientManager::accountFilePath());
    engine::Preferences::DeleteAll();
    // The application quits through the message's callback, after the account file and the
    // preferences are gone.
    MsgBoxOK::show(TellDeletion("UI.account.delete.done"), &engine::Application::Quit);
}

}  // namespace

ENGINE_COMPONENT(SettingsPage);

void SettingsPage::Describe(engine::Fields& fields) {
    fields("musicBtn", musicBtn_);
    fields("soundBtn", soundBtn_);
    fields("debugBtn", debugBtn_);
    fields("transferSaveBtn", transferSaveBtn_);
    fields("transferLoadBtn", transferLoadBtn_);
    fields("uploadLabel", uploadLabel_);
    fields("downloadLabel", downloadLabel_);
    fields("bindBtn", bindBtn_);
    fields("accountBtn", accountBtn_);
    fields("deleteBtn1", deleteBtn1_);
    fields("languageBtn", languageBtn_);
    fields("language", language_);
}

void SettingsPage::OnWake() {
    BindSwitches();
    BindTransfers();
    BindLanguages();
    kit::BindClick(accountBtn_, this, [this] { deleteBtn1_->SetActive(!deleteBtn1_->ActiveSelf()); });
    kit::BindClick(deleteBtn1_, this, &SettingsPage::onDeleteAccountBtn1);
}

void SettingsPage::BindSwitches() {
    // `flip` is a plain function pointer, so the lambdas passed below may capture nothing. Each
    // click redraws all three switches from the current state instead of keeping a copy here.
    const auto bind = [this](const engine::Component* button, void (*flip)()) {
        kit::BindClick(button, this, [this, flip] {
            flip();
            ShowSwitches();
        });
    };
    bind(musicBtn_, [] { AudioMgr::setMusic(!AudioMgr::isMusicOn()); });
    bind(soundBtn_, [] { AudioMgr::setSound(!AudioMgr::isSoundOn()); });
    bind(debugBtn_, [] { OutLogBehaviour::Instance().bPrintlog = !OutLogBehaviour::Instance().bPrintlog; });
}

void SettingsPage::BindTransfers() {
    kit::BindClick(transferSaveBtn_, this, [this] {
        ConfirmTransfer(*transferSaveBtn_, "UI.uploadfile.confirm", &TavrinClientManager::transferDBFile);
    });
    kit::BindClick(transferLoadBtn_, this, [this] {
        ConfirmTransfer(*transferLoadBtn_, "UI.downloadfile.confirm", [] { Client().DownloadLastDBFile(); });
    });
}

void SettingsPage::BindLanguages() {
    using enum eLocalLanguage;
    kit::BindClick(languageBtn_, this, [this] { language_->SetActive(!language_->ActiveSelf()); });
    for (const eLocalLanguage option : {chs, cht, en, jp, sp, kr}) {
        // Looks for nodes such as "laguage_chs". The spelling has to stay the same as in the
        // template.
        kit::BindClick(language_->FindBelow("laguage_" + base::EnumName(option)), this,
                       [this, option] { ChooseLanguage(option); });
    }
}

void SettingsPage::OnEnable() {
    // Both fold-outs start closed on every visit, so the delete button has to be uncovered anew
    // each time.
    language_->SetActive(false);
    deleteBtn1_->SetActive(false);
    ShowSwitches();
    ShowAccountName();
    UpdateSaveLoadTime();
}

void SettingsPage::ShowSwitches() {
    musicBtn_->SetSpriteName(AudioMgr::isMusicOn() ? "zn_yinyue" : "zn_yinyue_c");
    soundBtn_->SetSpriteName(AudioMgr::isSoundOn() ? "zn_yinxiao" : "zn_yinxiao_c");
    debugBtn_->SetNormalSprite(OutLogBehaviour::Instance().bPrintlog ? "音效" : "音效-关闭");
}

void SettingsPage::ShowAccountName() {
    const std::optional<AccountInfo>& account = Client().account();
    // Hidden without an account. This label shows the account's name.
    Fill::Show(bindBtn_, account.has_value());
    if (account) bindBtn_->SetText(account->name);
}

// Runs from OnUpdate, which keeps the countdowns moving and frees a button when its hour is over,
// with no timer of its own.
void SettingsPage::UpdateSaveLoadTime() {
    const std::optional<base::DateTime> now = Client().GetServerLocalTime();
    const std::optional<AccountInfo>& account = Client().account();
    // No age can be worked out without both the server's time and the account's records, so both
    // buttons go off and the labels keep their last text.
    if (!now || !account) {
        transferSaveBtn_->SetEnabled(false);
        transferLoadBtn_->SetEnabled(false);
        return;
    }
    ShowCooldown(*transferSaveBtn_, *uploadLabel_, *now, account->lastSaveTime);
    ShowCooldown(*transferLoadBtn_, *downloadLabel_, *now, account->lastLoadTime);
}

// Texts are read once, so another language takes a restart.
void SettingsPage::ChooseLanguage(eLocalLanguage language) {
    language_->SetActive(false);
    // Picking the language already in use only closes the list, and without an account there is no
    // record to hold the choice.
    if (language == LocalizationInfo::language() || !Client().account()) return;
    Client().account()->language = language;
    // The request to restart appears only once the choice has been saved.
    if (Client().SaveAccount())
        MsgBoxOK::show(LocalizationInfo::getText("UI.message.changelanguage"), &engine::Application::Quit);
}

// The client runs the request, since leaving this page must not cut it short.
void SettingsPage::onDeleteAccountBtn1() {
    // Checked before the question is asked, so the player is not asked to confirm a deletion with
    // no account behind it.
    if (!Client().account()) return;
    MsgBoxOkCancel::show(TellDeletion("UI.account.delete.confirm"),
                         [] { Client().StartRoutine(DeleteAccount()); });
}

}  // namespace Tavrin
