/*
 * Starts channel log-ins on the Android host and handles the messages that come back through the
 * methods registered in Describe. A log-in result is first stored as a record. It then goes one of
 * two ways: to the onLogin listeners before the player has entered the game, or to the game server
 * as renewed tokens afterwards.
 */
#include "net/platform/MSDK_Plugin.h"

#include "core/DebugManager.h"
#include "data/store/Tables.h"
#include "engine/platform/HostBridge.h"
#include "engine/resources/Fields.h"
#include "net/login/LoginGame.h"
#include "net/platform/HostServices.h"
#include "net/platform/Plat_LoginRetInfo.h"
#include "net/rpc/rpc.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {
namespace {

constexpr const char* kHostClass = "com.tencent.tmgp.Zelvo.MainActivity";
constexpr const char* kWeChatNotInstalled = "2000";

}  // namespace

void MSDK_AndroidApi::login(int platform) {
    engine::HostBridge::CallStatic(kHostClass, "login", {platform});
}

void MSDK_AndroidApi::logout() {
    engine::HostBridge::CallStatic(kHostClass, "logout");
}

ENGINE_COMPONENT(MSDK_Plugin);

void MSDK_Plugin::Describe(engine::Fields& fields) {
    fields.Method("OnMessage", this, &MSDK_Plugin::OnMessage);
    fields.Method("OnLoginNotify", this, &MSDK_Plugin::OnLoginNotify);
    fields.Method("OnLogin", this, &MSDK_Plugin::OnLogin);
}

void MSDK_Plugin::login(int platform) {
    // On other platforms nothing happens, so no result follows and the listeners aren't called.
    if (IsAndroid()) MSDK_AndroidApi::login(platform);
}

void MSDK_Plugin::logout() {
    if (IsAndroid()) MSDK_AndroidApi::logout();
}

void MSDK_Plugin::OnLoginNotify(const std::string& flag) {
    DebugManager::Log("OnLoginNotify: " + flag);
    if (flag == kWeChatNotInstalled) MsgBox::show("请先安装微信");
}

void MSDK_Plugin::OnLogin(const std::string& cmd) {
    DebugManager::Log("OnLogin: " + LoginResultForLog(cmd));
    // Must come before both branches: the tokens sent below are read through Plat_LoginRetInfo,
    // not from cmd.
    Tables::updateRecord(Plat_LoginRetInfo::kTable, Plat_LoginRetInfo::kRecord, cmd);
    if (!LoginGame::haveEnterGame()) return onLogin();

    const auto result = Plat_LoginRetInfo::self();
    rpc::Instance().callServerMethod("s_refreshBuyToken",
                                     {result->acToken(), result->payToken(), result->refreshToken()});
}

}  // namespace Tavrin
