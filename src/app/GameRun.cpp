/*
 * Carries the launch options into the engine, checks the configuration and loads the first scene,
 * and at the end takes it all down.
 */
#include "app/GameRun.h"

#include <stdexcept>

#include "app/LocalAccountService.h"
#include "base/Text.h"
#include "core/AppConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "player/account/TavrinClientManager.h"

namespace Tavrin {

GameRun::GameRun(const LaunchOptions& options) {
    if (!options.dataFolder.empty()) engine::Application::UseDataFolder(options.dataFolder);
    for (const std::string_view setting : options.settings) {
        // Splits at the first equals sign, so "a=b=c" sets a to "b=c". ParseCommandLine has
        // already refused a setting without one.
        const size_t equals = setting.find('=');
        engine::Settings::Set(setting.substr(0, equals), setting.substr(equals + 1));
    }
    for (const std::string& root : options.contentRoots) engine::Resources::AddRoot(root);
}

GameRun::~GameRun() {
    // The quit notice goes out first, while the scene's objects still exist to hear it.
    engine::Scene::Get().NotifyQuit();
    engine::ResetEverything();
}

void GameRun::Start() {
    // All problems are gathered into one message, so they can be mended in one go.
    if (const std::vector<std::string> problems = AppConfig::Problems(); !problems.empty()) {
        throw std::runtime_error("The game cannot start: " + base::Join(problems, "; ") +
                                 ". Settings come from " + engine::Settings::File() + " and --set.");
    }
    // Installed before the scene loads, so that even its first account request finds an answer.
    LocalAccountService::InstallIfNeeded();
    engine::Device::SetLostIdFinder(&TavrinClientManager::LostGuestId);
    const std::string scene = engine::Settings::Get("startScene", "Start");
    if (!engine::Scene::Get().Load(scene))
        throw std::runtime_error("The game cannot start without its scene " + scene + ".");
}

}  // namespace Tavrin
