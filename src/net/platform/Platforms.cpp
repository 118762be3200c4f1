/*
 * Passes calls to the host's current Android activity, by method name, and keeps the callbacks for
 * the channel's later answers. The CallAndroidFunc overloads differ only in how they lay out the
 * argument list for CallActivity.
 */
#include "net/platform/Platforms.h"

#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"

namespace Tavrin::SDK {
namespace {

void CallActivity(const std::string& method, std::vector<engine::HostValue> arguments) {
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) return;
    engine::HostBridge::Call(engine::HostBridge::CurrentActivity(), method, std::move(arguments));
}

}  // namespace

// No log-in starts here: the callbacks are only stored, and LogOutCallBack later runs the second
// one.
void BasicPlatform::Login(LoginCallback onLogin, LogOutCallback onLogOut) {
    LoginBackFunc = std::move(onLogin);
    LoginOutFunc = std::move(onLogOut);
}

void AndroidPlatform::CallAndroidFunc(const std::string& funcName) {
    CallActivity(funcName, {});
}

void AndroidPlatform::CallAndroidFunc(const std::string& funcName, const std::string& data) {
    CallActivity(funcName, {data});
}

void AndroidPlatform::CallAndroidFunc(const std::string& funcName, const std::vector<std::string>& datas) {
    // The iterator pair spreads the texts: two texts make two arguments, whereas the overload
    // below passes them as one list after data.
    CallActivity(funcName, {datas.begin(), datas.end()});
}

void AndroidPlatform::CallAndroidFunc(const std::string& funcName, const std::string& data,
                                      const std::vector<std::string>& datas) {
    CallActivity(funcName, {data, datas});
}

}  // namespace Tavrin::SDK
