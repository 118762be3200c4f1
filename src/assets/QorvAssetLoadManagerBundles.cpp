/*
 * Switches scenes and loads asset bundles. A bundle reaches ABCachBehaviour either through
 * LoadAssetBundle, which awaits a web request over several frames, or through TemLoadAB, which
 * reads the file within the call. Both ask the cache first and store what they open under the
 * bundle's name. LoadObject_Depend builds on the awaited way to bring in dependencies before the
 * bundle that holds the template.
 */
#include "assets/QorvAssetLoadManager.h"
#include "assets/QorvPathManager.h"
#include "assets/bundles/ABCachBehaviour.h"
#include "assets/bundles/QorvNABUtility.h"
#include "base/Files.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/CoroutionBehaviour.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/Scene.h"
#include "engine/web/WebRequest.h"

namespace Tavrin {

namespace {

using Bundle = QorvAssetLoadManager::Bundle;

// Gives null when the bytes do not open as a bundle. Otherwise the bundle moves into shared
// ownership, so the cache and its callers can hold the same one.
Bundle Open(std::string_view bytes) {
    std::optional<engine::AssetBundle> bundle = engine::AssetBundle::FromBytes(bytes);
    return bundle ? std::make_shared<engine::AssetBundle>(std::move(*bundle)) : nullptr;
}

engine::Routine loadSceneAsync(std::string sceneName, Callback<engine::RoutineHandle> callback, bool async) {
    constexpr float kDelay = 0.2f;
    // Set before the wait, so the name can be read for 0.2 seconds before the load starts.
    GameManager::LevelSys().LoadingMapName = sceneName;
    co_await engine::Seconds(kDelay);
    if (!async) engine::Scene::Get().Load(sceneName);
    callback(async ? engine::Scene::Get().LoadAsync(sceneName) : engine::RoutineHandle());
}

}  // namespace

void QorvAssetLoadManager::LoadScene(const std::string& sceneName, Callback<engine::RoutineHandle> callback,
                                     bool async) {
    CoroutionBehaviour::coroutionBeh().StartRoutine(loadSceneAsync(sceneName, std::move(callback), async));
}

engine::Task<Bundle> QorvAssetLoadManager::LoadAssetBundle(std::string nodeKey,
                                                           std::string cachToCustomSceneName) {
    ABCachBehaviour& cache = ABCachBehaviour::instance();
    const std::string abName = QorvNABUtility::BundleName(nodeKey);
    if (const Bundle cached = cache.getAB(abName)) co_return cached;

    // An entry here means that a request is in flight. Only the first loader of a bundle adds one;
    // later ones skip to the wait.
    if (!asyncWDict_.contains(abName)) {
        const std::string file =
            QorvPathManager::GetFileRealExistPath(QorvNABUtility::GetPersistentFilePathABName(nodeKey));
        asyncWDict_[abName] = std::make_shared<engine::WebRequest>(
            engine::WebRequest::Get(QorvPathManager::GetPersistentPathForWeb(file)));
    }
    // Each loader keeps its own pointer, because the first to finish erases the map entry while
    // others may still have to call IsDone. Those others then take the bundle from the cache, or
    // null if it did not open.
    const std::shared_ptr<engine::WebRequest> request = asyncWDict_[abName];
    do {
        co_await engine::NextFrame();
    } while (!request->IsDone());

    // The first loader to see the end caches the bundle for the others.
    if (asyncWDict_.erase(abName) == 0) co_return cache.getAB(abName);
    // No co_await may come between the erase above and CachAB: a loader resuming there would find
    // neither a request nor a cached bundle. A bundle that fails to open is not cached, so a later
    // call sends a new request.
    if (request->Failed()) DebugManager::LogError(request->Error());
    const Bundle bundle = Open(request->Body());
    if (bundle) cache.CachAB(abName, bundle, cachToCustomSceneName);
    co_return bundle;
}

engine::Routine QorvAssetLoadManager::LoadObject_Depend(Callback<SceneObject*> callback,
                                                        std::string rootNodeKey,
                                                        std::vector<std::string> dependNodeKeys,
                                                        std::string assetPathNameWithExtension,
                                                        std::string cachToCustomSceneName) {
    // Dependencies load one after another and their results are not checked, so a missing one does
    // not stop the root from loading.
    for (const std::string& key : dependNodeKeys) co_await LoadAssetBundle(key, cachToCustomSceneName);
    const Bundle root = co_await LoadAssetBundle(rootNodeKey, cachToCustomSceneName);
    // A missing root bundle and a missing asset both end as null in the callback.
    const auto asset = root ? root->Load<engine::Ref<SceneObject>>(assetPathNameWithExtension) : std::nullopt;
    callback(asset.value_or(nullptr));
}

Bundle QorvAssetLoadManager::TemLoadAB(const std::string& nodeKey, const std::string& cachToCustomSceneName) {
    const std::string abName = QorvNABUtility::BundleName(nodeKey);
    if (const Bundle cached = ABCachBehaviour::instance().getAB(abName)) return cached;
    Bundle bundle = LoadABByReadInMemory(QorvNABUtility::GetPersistentFilePathABName(nodeKey));
    // The shipped file is also tried when the downloaded one exists but does not open, which an
    // existence test alone would not cover.
    if (!bundle) bundle = LoadABByReadInMemory(QorvNABUtility::GetStreamingAssetsFilePathABName(nodeKey));
    if (bundle) ABCachBehaviour::instance().CachAB(abName, bundle, cachToCustomSceneName);
    return bundle;
}

Bundle QorvAssetLoadManager::LoadABByReadInMemory(const std::string& fullPath, int* byteCount) {
    const std::optional<std::string> bytes = base::ReadFile(fullPath);
    // A count above 0 with a null result means that the file was read but did not open as a
    // bundle; a missing file sets 0.
    if (byteCount) *byteCount = bytes ? static_cast<int>(bytes->size()) : 0;
    // Only a warning, since TemLoadAB comes through here for any bundle that was never downloaded,
    // before it turns to the shipped file.
    if (!bytes)
        DebugManager::LogWarning("(Maybe trying to read)error can not find assetbundle:  " + fullPath);
    return bytes ? Open(*bytes) : nullptr;
}

}  // namespace Tavrin
