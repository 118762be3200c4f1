/*
 * Wraps calls to the Android host, which are found at run time by the class and method names given
 * as text, so a mismatch shows only when the call is made. getDeviceId asks the host only on
 * Android and SSLHelper only where a bridge is present; the others call straight away.
 */
#include "net/platform/HostServices.h"

#include "core/DebugManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/HostBridge.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"

namespace Tavrin {

using engine::HostBridge;

ENGINE_COMPONENT(SSLHelper);

bool IsAndroid() {
    return engine::Application::Platform() == engine::RuntimePlatform::Android;
}

std::string DeviceInfo::getDeviceId() {
    std::string id;
    try {
        // A result that isn't a string makes std::get throw, and the handler below takes that as
        // no id too.
        if (IsAndroid()) id = std::get<std::string>(HostBridge::CallStatic("com.vokra.Util", "getDeviceId"));
    } catch (const std::exception&) {
        // A host that cannot tell gives no id, and the engine's stands in.
    }
    return id.empty() ? engine::Device::UniqueId() : id;
}

void Wechat_AndroidApi::shareWechat(const std::string& title, const std::string& desc,
                                    const std::string& url) {
    // The host takes its arguments by position, with the url before the description, unlike this
    // method's own parameters.
    HostBridge::CallStatic("com.brightmoor.velmora2.PayActivity", "Share",
                           {title, url, desc, engine::Application::DataFolder() + "/Sceenshot.png", 1});
}

void SSLHelper::OnWake() {
    if (!HostBridge::IsPresent()) return;
    const std::optional<std::string> authorities = engine::Resources::LoadText("Certs/AndroidCaList");
    if (!authorities) return DebugManager::LogError("SSLHelper: Certs/AndroidCaList is missing.");
    HostBridge::CallStatic("com.Merrow.Bigmerrow.SSLHelper", "trust",
                           {std::vector<std::uint8_t>(authorities->begin(), authorities->end())});
}

std::int64_t iOSAppInstalledPlugin::启动时间() {
    // elapsedRealtime counts milliseconds, sleep included; the division drops the remainder, so
    // 12999 gives 12.
    return std::get<std::int64_t>(HostBridge::CallStatic("android.os.SystemClock", "elapsedRealtime")) / 1000;
}

std::string iOSAppInstalledPlugin::GetPackageName() {
    HostBridge::Call(HostBridge::CurrentActivity(), "getPackageManager");
    return std::get<std::string>(HostBridge::Call(HostBridge::CurrentActivity(), "getPackageName"));
}

}  // namespace Tavrin
