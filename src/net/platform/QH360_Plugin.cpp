/*
 * Sends the log-in requests to the Android activity and takes the answers as messages, which come
 * in later through the methods that Describe registers. A token message is stored in the
 * Plat_LoginRetInfo table and then handled as a log-in. Off Android the requests do nothing.
 */
#include "net/platform/QH360_Plugin.h"

#include "core/DebugManager.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "net/platform/HostServices.h"
#include "net/platform/Plat_LoginRetInfo.h"

namespace Tavrin {

void QH360_AndroidApi::callAndroidJava(const std::string& methodName, std::vector<engine::HostValue> args) {
    DebugManager::Log("Call " + methodName);
    engine::HostBridge::Call(engine::HostBridge::CurrentActivity(), methodName, std::move(args));
    // This line is logged only if the host's call returned. After a HostError the log shows the
    // first line alone.
    DebugManager::Log(methodName + " Called");
}

ENGINE_COMPONENT(QH360_Plugin);

void QH360_Plugin::Describe(engine::Fields& fields) {
    // The host finds these methods by their texts, so renaming a C++ method must leave the text as
    // it is.
    fields.Method("OnMessage", this, &QH360_Plugin::OnMessage);
    fields.Method("OnGotTokenInfo", this, &QH360_Plugin::OnGotTokenInfo);
    fields.Method("OnLogin", this, &QH360_Plugin::OnLogin);
}

void QH360_Plugin::init(const std::string& receiverName) {
    if (IsAndroid()) QH360_AndroidApi::init(receiverName);
}

void QH360_Plugin::login() {
    if (IsAndroid()) QH360_AndroidApi::login();
}

void QH360_Plugin::switchAccount() {
    if (IsAndroid()) QH360_AndroidApi::switchAccount();
}

void QH360_Plugin::logout() {
    if (IsAndroid()) QH360_AndroidApi::logout();
}

void QH360_Plugin::setUserInfo(const std::string& id) {
    if (IsAndroid()) QH360_AndroidApi::setUserInfo(id);
}

void QH360_Plugin::OnGotTokenInfo(const std::string& cmd) {
    DebugManager::Log("OnAccessToken: " + LoginResultForLog(cmd));
    // The record is updated before OnLogin, so that whoever hears of the log-in already reads the
    // new tokens.
    Tables::updateRecord(Plat_LoginRetInfo::kTable, Plat_LoginRetInfo::kRecord, cmd);
    OnLogin(cmd);
}

void QH360_Plugin::OnLogin(const std::string& cmd) {
    DebugManager::Log("OnLogin: " + LoginResultForLog(cmd));
    // Nothing is stored on this path. When the host sends OnLogin by itself, the record stays as
    // it was.
    onLogin();
}

}  // namespace Tavrin
