/*
 * Ties the life of the host's social SDK to that of one scene component. OnWake publishes the
 * component through Inst, OnStart hands the SDK its configuration as JSON text and registers a
 * listener, and OnDestroy shuts it down. The flag sdkStarted_ links the last two, so that only an
 * SDK that was started is ended. The Java classes and methods are reached by name, so the texts
 * below must match the host's.
 */
#include "net/platform/UAPlugin.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"
#include "net/platform/HostServices.h"

namespace Tavrin {
namespace {

using base::Json;
using engine::HostBridge;

constexpr const char* kUAMain = "com.brightmoor.gameplugins.main.UAMain";
constexpr const char* kUMSocialSDK = "com.brightmoor.gameplugins.sdks.umeng.socialsdk.UMSocialSDK";
constexpr const char* kListenerInterface = "com.brightmoor.gameplugins.util.UAListener";
constexpr const char* kCallbackMethod = "UACallback";

// The callback method comes from the constant that Describe registers, so the name given to the
// SDK and the one the component answers to cannot drift apart.
Json Configuration() {
    Json configuration = Json::Object({{"channel", static_cast<int>(UAPlugin::UAChannel::UMENG)},
                                       {"debugmode", 1},
                                       {"callbackobj", "UAPlugin"},
                                       {"callbackfun", kCallbackMethod},
                                       {"appId", engine::Settings::Get("social_appKey")},
                                       {"appKey", ""},
                                       {"isLandscape", true}});
    // Each key is written out whole, so that a search of the code finds every setting that it reads.
    const std::pair<const char*, std::string> sdkKeys[] = {
        {"appId_wechat", engine::Settings::Get("social_appId_wechat")},
        {"appKey_wechat", engine::Settings::Get("social_appKey_wechat")},
        {"mchid_wechat", engine::Settings::Get("social_mchid_wechat")},
        {"appId_qq", engine::Settings::Get("social_appId_qq")},
        {"appKey_qq", engine::Settings::Get("social_appKey_qq")},
        {"appId_sina", engine::Settings::Get("social_appId_sina")},
        {"appKey_sina", engine::Settings::Get("social_appKey_sina")},
        {"http_sina", engine::Settings::Get("social_http_sina")},
    };
    // The platforms' keys go into the same flat object as the general ones, not into a nested one.
    for (const auto& [name, value] : sdkKeys) configuration.Set(name, value);
    return configuration;
}

}  // namespace

ENGINE_COMPONENT(UAPlugin);

// Returns the slot itself, which OnWake assigns. It is empty until a component has woken, and a
// component that wakes later takes the place of the earlier one.
engine::Ref<UAPlugin>& UAPlugin::Inst() {
    return base::FirstUse<engine::Ref<UAPlugin>>();
}

const engine::HostObject& UAPlugin::getActivity() {
    return base::FirstUse<engine::HostObject, UAPlugin>(base::Scope::Process, [] {
        // The activity is read from the SDK's own static field, and std::get throws if that field
        // holds no host object.
        return std::get<engine::HostObject>(HostBridge::GetStatic(kUMSocialSDK, "mActivity"));
    });
}

void UAPlugin::Run(std::function<void()> action) {
    // The action is captured by copy, because off the interface thread runOnUiThread only queues
    // the runnable, which may run after this method has returned.
    const engine::HostListener runnable{"java.lang.Runnable", [action](const std::string&) { action(); }};
    HostBridge::Call(getActivity(), "runOnUiThread", {runnable});
}

bool UAPlugin::IsInstalled(SHARE_MEDIA media) const {
    if (!IsAndroid()) return false;
    const std::string question = Json::Object({{"appName", base::ToString(media)}}).ToString();
    DebugManager::LogError("IsInstalled..." + question);
    // std::get throws if the host answers with anything but a bool.
    return std::get<bool>(HostBridge::CallStatic(kUAMain, "uaIsAppInstalled", {question}));
}

void UAPlugin::Describe(engine::Fields& fields) {
    fields.Method(kCallbackMethod, this, &UAPlugin::UACallback);
}

void UAPlugin::OnWake() {
    Inst() = this;
}

void UAPlugin::OnStart() {
    if (!IsAndroid()) return;
    HostBridge::CallStatic(kUAMain, "uaInit", {Configuration().ToString()});
    // Set between the two calls on purpose: if uaInit throws, the flag stays false and uaExit is
    // not called, but if only setListener throws, the running SDK is still ended.
    sdkStarted_ = true;
    // The game acts on neither of the listener's answers, onAuth and onShare.
    const engine::HostListener androidUAListener{kListenerInterface, [](const std::string&) {}};
    HostBridge::CallStatic(kUMSocialSDK, "setListener", {androidUAListener});
}

void UAPlugin::OnDestroy() {
    // The flag is also false off Android, or if the component is destroyed before OnStart, so
    // neither case reaches the host.
    if (sdkStarted_) HostBridge::CallStatic(kUAMain, "uaExit");
}

}  // namespace Tavrin
