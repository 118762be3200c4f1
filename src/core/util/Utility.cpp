/*
 * Builds resource paths and short texts from names, the platform, the device model and the level
 * system, without keeping anything between calls.
 */
#include "core/util/Utility.h"

#include "assets/QorvPathManager.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace Tavrin {

std::string Utility::sConfigFilesAssetPath() {
    return QorvPathManager::ResourcesPathToQorvResAssetPath("ConfigFiles/");
}

std::string Utility::GetAvatarPrefabPath(const std::string& name) {
    return sPrefabsPath + name;
}

std::string Utility::GetSpiritPrefabPath(const std::string& name) {
    // The level system is asked on each call, so one name gives different paths in and out of
    // town.
    return sPrefabsPath + name + (GameManager::LevelSys().IsInTown() ? "_Town" : "");
}

// The servers know only the two phone platforms, and a desktop plays with Android's.
std::string Utility::GetPlatform() {
    const bool ios = engine::Application::Platform() == engine::RuntimePlatform::iOS;
    return ios ? QorvPathManager::platform_Ios : QorvPathManager::platform_Android;
}

bool Utility::IsPhoneX() {
    return base::Contains(engine::Device::Model(), "iPhone1");
}

// Every cost other than 1 and 3, even 0 or a negative one, gives "quality-A".
std::string Utility::CostToQuality(int cost) {
    switch (cost) {
        case 1: return "quality-B";
        case 3: return "quality-S";
        default: return "quality-A";
    }
}

std::string Utility::ParseHeroName(const std::string& name) {
    // Without the marker, find gives npos and the whole name is kept; "abcmoonHero2" gives "abc".
    return name.substr(0, name.find("moonHero"));
}

}  // namespace Tavrin
