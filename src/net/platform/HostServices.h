#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

// Small services of the Android host. Unless one says otherwise, a failed call throws engine::HostError.
namespace Tavrin {

bool IsAndroid();

class DeviceInfo {
public:
    // The host's id for this device; the engine's wherever the host gives none.
    static std::string getDeviceId();
};

class Wechat_AndroidApi {
public:
    // Shares the last screenshot along with a link.
    static void shareWechat(const std::string& title, const std::string& desc, const std::string& url);
};

// Hands the host the game's own list of authorities. The engine's requests verify their peers regardless.
class SSLHelper : public engine::Behaviour {
protected:
    void OnWake() override;
};

// Questions about the device. The first three are an iPhone's to answer, and there is no such host.
class iOSAppInstalledPlugin {
public:
    static bool IsFBInstalled() { return false; }
    static bool IsWechatInstalled() { return false; }
    static std::string getCountryCode() { return {}; }
    // Whole seconds since the device booted.
    static std::int64_t 启动时间();
    static std::string GetPackageName();
};

}  // namespace Tavrin
