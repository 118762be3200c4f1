#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace Tavrin::SDK {

// The account services of a distribution channel.
class IPlatform {
public:
    using LoginCallback = base::Delegate<void(const std::string&)>;
    using LogOutCallback = base::Delegate<void()>;

    virtual ~IPlatform() = default;
    virtual void Login(LoginCallback onLogin, LogOutCallback onLogOut) = 0;
    virtual void LogOut() = 0;
    virtual void Init() = 0;
    virtual void Share() = 0;
    virtual void Invite() = 0;
    virtual void SwitchAccout() = 0;
    virtual void OpenUCenter() = 0;
};

// The adapter of a build that belongs to no channel, and the base of the channels' adapters.
class BasicPlatform : public engine::Component, public IPlatform {
public:
    void Login(LoginCallback onLogin, LogOutCallback onLogOut) override;
    void LogOut() override {}
    void Init() override {}
    void Share() override {}
    void Invite() override {}
    void SwitchAccout() override {}
    void OpenUCenter() override {}

    // The channel's answers.
    virtual void LoginCallBack(const std::string& data) {}
    virtual void LogOutCallBack() { LoginOutFunc(); }
    virtual void ShareCallBack(const std::string& data) {}
    virtual void InviteCallBack(const std::string& data) {}

protected:
    LoginCallback LoginBackFunc;
    LogOutCallback LoginOutFunc;
};

// The base of the channels that live in the host's Android activity.
class AndroidPlatform : public BasicPlatform {
public:
    // Each calls a method of the activity, and does nothing off Android. The host's errors are thrown.
    static void CallAndroidFunc(const std::string& funcName);
    static void CallAndroidFunc(const std::string& funcName, const std::string& data);
    // One argument for each text.
    static void CallAndroidFunc(const std::string& funcName, const std::vector<std::string>& datas);
    // The list is one argument.
    static void CallAndroidFunc(const std::string& funcName, const std::string& data,
                                const std::vector<std::string>& datas);
};

// The channels. None needs more than its base so far.
class QuavaPlatform : public AndroidPlatform {};
class GooglePlatform : public AndroidPlatform {};
class ApplePlatform : public BasicPlatform {};
class I4Platform : public BasicPlatform {};
class QorvPlatform : public BasicPlatform {};

}  // namespace Tavrin::SDK
