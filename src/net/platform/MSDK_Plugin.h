#pragma once

#include "net/platform/LoginPlugin.h"

namespace Tavrin {

// The host's side of Tencent's log-in. A failed call throws engine::HostError. The host holds the app's ids
// and sets the SDK up by itself.
class MSDK_AndroidApi {
public:
    static void login(int platform);
    static void logout();
};

// Logs in with a QQ or WeChat account, on Android, and takes the host's answers.
class MSDK_Plugin : public LoginPlugin<MSDK_Plugin> {
public:
    static void login(int platform);
    static void loginQQ() { login(kQQ); }
    static void loginWX() { login(kWeChat); }
    static void logout();

    // The host's messages.
    void OnLoginNotify(const std::string& flag);
    // Once the game is entered this only refreshes the server's tokens, and no listener hears of it.
    void OnLogin(const std::string& cmd);

    void Describe(engine::Fields& fields) override;

private:
    static constexpr int kQQ = 0;
    static constexpr int kWeChat = 1;
};

}  // namespace Tavrin
