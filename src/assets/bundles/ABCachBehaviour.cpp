#include "assets/bundles/ABCachBehaviour.h"

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "engine/resources/AssetBundle.h"

namespace Tavrin {

namespace {

void ReportEntry(const std::string& scene, const std::string& abName, const char* problem) {
    DebugManager::LogError("CachAB error-- key: " + scene + "   _   " + abName + problem);
}

}  // namespace

ABCachBehaviour& ABCachBehaviour::instance() {
    return base::FirstUse<ABCachBehaviour>();
}

const std::string& ABCachBehaviour::PresentScene() const {
    return cachGlobalCustomSceneName.empty() ? cachSceneName : cachGlobalCustomSceneName;
}

void ABCachBehaviour::CachAB(const std::string& abName, Bundle value, const std::string& cachToSceneName) {
    if (!value) DebugManager::LogError("null ab while CachAB with key: " + abName);
    const std::string& scene = cachToSceneName.empty() ? PresentScene() : cachToSceneName;
    if (!cachABDictWithScene_[scene].emplace(abName, std::move(value)).second)
        ReportEntry(scene, abName, " already cached!");
}

ABCachBehaviour::Bundle ABCachBehaviour::getAB(const std::string& abName) {
    for (auto& [scene, bundles] : cachABDictWithScene_) {
        if (!bundles.contains(abName)) continue;
        const Bundle bundle = bundles.at(abName);
        if (!bundle) ReportEntry(scene, abName, " is null!");
        if (!PresentScene().empty() && PresentScene() != scene) {
            bundles.erase(abName);
            CachAB(abName, bundle, PresentScene());
        }
        return bundle;
    }
    return nullptr;
}

void ABCachBehaviour::ReleaseABWithSceneName(const std::string& sceneName) {
    for (const Bundle& bundle : cachABDictWithScene_.ValueOr(sceneName).Values()) {
        if (bundle) bundle->UnloadLoadedObjects();
    }
    cachABDictWithScene_.erase(sceneName);
}

}  // namespace Tavrin
