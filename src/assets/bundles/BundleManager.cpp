#include "assets/bundles/BundleManager.h"

#include "base/FirstUse.h"
#include "engine/Log.h"

namespace Tavrin {

namespace {

struct Loader {
    std::optional<engine::AssetBundle> bundle;
    engine::RoutineHandle load;
};

Loader& State() {
    return base::FirstUse<Loader>();
}

}  // namespace

void BundleManager::loadBundle(const std::string& url, int version) {
    if (isLoadBundleEnd()) State().load = engine::StartDetached(startLoadBundle(url, version));
}

bool BundleManager::isLoadBundleEnd() {
    return !State().load.IsRunning();
}

const std::optional<engine::AssetBundle>& BundleManager::getBundle() {
    return State().bundle;
}

void BundleManager::unloadBundle() {
    State().bundle.reset();
}

engine::Routine BundleManager::startLoadBundle(std::string url, int version) {
    unloadBundle();
    co_await engine::NextFrame();
    if (!engine::BundleCache::Holds(url, version)) co_return;
    co_await engine::NextFrame();
    engine::Log::Info("open: " + url);
    State().bundle = engine::BundleCache::Open(url, version);
    if (!State().bundle) engine::Log::Info("Web open had an error:the cached bundle is damaged");
}

}  // namespace Tavrin
