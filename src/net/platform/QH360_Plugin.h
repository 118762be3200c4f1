#pragma once

#include "engine/platform/HostBridge.h"
#include "net/platform/LoginPlugin.h"

namespace Tavrin {

// The host's side of Qihoo 360's log-in. A failed call throws engine::HostError.
class QH360_AndroidApi {
public:
    static void callAndroidJava(const std::string& methodName, std::vector<engine::HostValue> args);

    static void init(const std::string& receiverName) { callAndroidJava("init", {receiverName}); }
    static void login() { callAndroidJava("doSdkLogin", {true}); }
    static void switchAccount() { callAndroidJava("doSdkSwitchAccount", {true}); }
    static void logout() { callAndroidJava("doSdkQuit", {true}); }
    static void setUserInfo(const std::string& id) { callAndroidJava("setUserInfo", {id}); }
};

// Logs in with a Qihoo 360 account, on Android, and takes the host's answers.
class QH360_Plugin : public LoginPlugin<QH360_Plugin> {
public:
    // The host sends its messages to the scene object of that name.
    static void init(const std::string& receiverName);
    static void login();
    static void switchAccount();
    static void logout();
    static void setUserInfo(const std::string& id);

    // The host's messages.
    void OnGotTokenInfo(const std::string& cmd);
    void OnLogin(const std::string& cmd);

    void Describe(engine::Fields& fields) override;
};

}  // namespace Tavrin
