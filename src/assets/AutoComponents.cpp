/*
 * Components that act by themselves once their object starts: one adds a scene and then removes
 * its own loader, one destroys its object after a time, and one runs a routine that only logs. The
 * scene name and the delays come from the fields named in Describe. The download object is loaded
 * from a prefab and held in one shared reference.
 */
#include "assets/AutoComponents.h"

#include "assets/QorvPathManager.h"
#include "base/FirstUse.h"
#include "core/util/CTools.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(AutoLoadScence);
ENGINE_COMPONENT(AutoRelease);
ENGINE_COMPONENT(AutoDownload);

void AutoLoadScence::Describe(engine::Fields& fields) {
    fields("Name", name_);
    fields("Delay", delay_);
}

engine::Routine AutoLoadScence::loadAsync() {
    constexpr float kReleaseDelay = 0.1f;
    // The load begins before the login check, so the scene is added even when the panel is already
    // there.
    const engine::RoutineHandle load = engine::Scene::Get().LoadAsync(name_, engine::SceneLoad::Add);
    const auto loginLoaded = [] { return UIManager::getPanel(PanelDef::Login) != nullptr; };
    // Looked for at once, then after the scene has come, then at every frame.
    if (!loginLoaded()) {
        co_await load;
        co_await engine::Until(loginLoaded);
    }
    engine::Destroy(&Node(), kReleaseDelay);
}

void AutoRelease::Describe(engine::Fields& fields) {
    fields("delayTime", delayTime);
}

void AutoDownload::loadAutoDownload() {
    auto& live = base::FirstUse<engine::Ref<AutoDownload>>();
    if (!live) live = CTools::loadPrefab("Bundle/AutoDownload")->GetComponent<AutoDownload>();
}

std::string AutoDownload::getBundleURL() {
    const std::string app = QorvPathManager::dataPath();
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::iOS: return "file://" + app + "/Raw/";
        case engine::RuntimePlatform::Android: return "jar:file://" + app + "!/assets/";
        default: return "file://" + app + "/StreamingAssets/";
    }
}

engine::Routine AutoDownload::autoDownload() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    engine::Log::Info("auto download begin!");
    engine::Log::Info("auto download end!");
}

}  // namespace Tavrin
