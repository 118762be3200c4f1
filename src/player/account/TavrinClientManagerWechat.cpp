/*
 * Checks a WeChat result with the server and turns it into the signed-in account. There are three
 * ways in: a first sign-in on a device with no account, a repeated sign-in that must match the
 * stored account, and binding, which carries the present save over to the WeChat account. Each
 * starts on the main thread and goes through VerifyWechat, and the local account is switched or
 * entered only after the server has answered.
 */
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/util/CoreTools.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "player/account/TavrinClientManager.h"
#include "player/save/DBManager.h"
#include "player/save/SaveFiles.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"

// Turning the result of a WeChat sign-in into an account.
namespace Tavrin {
namespace {

using WechatResult = TavrinClientManager::WechatResult;

constexpr const char* kVerified = "微信登录认证成功";

// Leaves type and openid alone, so a repeated sign-in can refresh the stored account without
// changing whose it is.
void CopyProfile(WechatResult message, AccountInfo& account) {
    account.screen_name = message["screen_name"];
    account.accessToken = message["accessToken"];
    account.name = message["name"];
    account.unionid = message["unionid"];
}

AccountInfo WechatAccount(WechatResult message) {
    AccountInfo account{
        .type = EAccountType::wechat, .openid = message["openid"], .deviceID = engine::Device::UniqueId()};
    CopyProfile(message, account);
    return account;
}

}  // namespace

void TavrinClientManager::VerifyWechatAuthResult(WechatResult message) {
    StartOnMainThread(
        [message](TavrinClientManager& client) { return client.VerifyWechatAuthResultCoroutine(message); });
}

void TavrinClientManager::VerifyWechatSignInResult(WechatResult message) {
    StartOnMainThread(
        [message](TavrinClientManager& client) { return client.VerifyWechatSignInResultCoroutine(message); });
}

void TavrinClientManager::VerifyWechatBindResult(WechatResult message) {
    StartOnMainThread(
        [message](TavrinClientManager& client) { return client.VerifyWechatBindResultCoroutine(message); });
}

void TavrinClientManager::VerifyWechatAuth() {
    StartRoutine(VerifyWechatAuthCoroutine());
}

engine::Task<base::Json> TavrinClientManager::VerifyWechat(std::string route, AccountInfo account,
                                                           bool withUnionId) {
    engine::WebForm form;
    form.AddField("openid", account.openid);
    // The check of the stored account passes false and sends no unionid; the first sign-in and
    // binding send it.
    if (withUnionId) form.AddField("unionid", account.unionid);
    form.AddField("ACCESS_TOKEN", account.accessToken);
    AddDeviceFields(form);
    return SendDataToServerUsePost(RouteURL(route), form);
}

engine::Routine TavrinClientManager::VerifyWechatAuthResultCoroutine(WechatResult message) {
    if (account_) co_return MsgBoxOK::show("本地已有账号，无法微信登录");
    const AccountInfo account = WechatAccount(message);
    const base::Json data = co_await VerifyWechat("/auth/verify", account, true);
    if (!data || !account.HasValidKey()) co_return;

    engine::Log::Info(kVerified);
    // Only an existing user on iOS is asked about a cloud save. New users and other platforms
    // enter at once.
    if (engine::Application::Platform() != engine::RuntimePlatform::iOS || data["isNewUser"].AsBool()) {
        co_return EnterGameAs(account);
    }
    // The callbacks hold their own copy of account, since this coroutine has ended by the time a
    // button is pressed. Accepting enters the game only if the download is installed; declining
    // enters directly.
    MsgBoxOkCancel::show("是否从云端下载其他设备备份的存档？",
                         {this, [this, account] { StartRoutine(DownloadTransferSave(account)); }},
                         {this, [this, account] { EnterGameAs(account); }});
}

engine::Routine TavrinClientManager::VerifyWechatSignInResultCoroutine(WechatResult message) {
    if (!account_) co_return MsgBoxOK::show("本地没有账号，无法登录");
    if (account_->unionid.empty()) co_return MsgBoxOK::show("本地没有绑定过微信账号，无法登录");
    // Tested apart from the comparison below, so a result without an openid is logged as such and
    // not shown to the player as a mismatch.
    if (!message.contains("openid")) co_return DebugManager::LogError("the WeChat result has no openid");
    if (account_->openid != message["openid"]) {
        engine::Log::Info("存储的微信openid = " + account_->openid);
        engine::Log::Info("登录的微信openid = " + message["openid"]);
        co_return MsgBoxOK::show("微信账号不匹配，登录失败");
    }
    // The new token must be in account_ before the check that follows, which takes its account
    // from SignedIn().
    CopyProfile(message, *account_);
    SaveAccount();
    co_await VerifyWechatAuthCoroutine();
}

engine::Routine TavrinClientManager::VerifyWechatAuthCoroutine() {
    const base::Json data = co_await VerifyWechat("/auth/verify", SignedIn(), false);
    // Tested again after the wait, since the account may be gone by now and is written to below.
    if (!data || !account_) co_return;
    engine::Log::Info(kVerified);
    account_->lastLogin = CoreTools::now();
    SaveAccount();
    // Goes on into the game only from the login panel. Elsewhere just the login time is updated.
    if (UIManager::getTopPanel() == PanelDef::Login) GameBehaviour::GetInstance().AfterLogin();
}

engine::Routine TavrinClientManager::VerifyWechatBindResultCoroutine(WechatResult message) {
    const AccountInfo account = WechatAccount(message);
    const base::Json data = co_await VerifyWechat("/auth/bind", account, true);
    if (!data || !account.HasValidKey()) co_return;

    engine::Log::Info("微信绑定认证成功");
    // The guest's save is only read, and closed last, so the guest plays on if any step fails.
    SaveFiles::InstallCopy(account_ ? GetAccountKey() : engine::Device::UniqueId(), account.Key());
    // A failed switch returns before CloseDB, which leaves the open save usable.
    if (!SwitchAccount(account)) co_return;
    DBManager::CloseDB();
    MsgBoxOK::show("微信绑定成功，请重启游戏", &engine::Application::Quit);
}

}  // namespace Tavrin
