#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class AssetBundle;
class WebRequest;
}  // namespace engine

namespace kit {
class SkeletonAnimation;
}

namespace Tavrin {

class AvatarBase;
struct SummonObjectParameters;

// Loads from the built-in resources, never within the caller's frame, so that a burst of requests does not
// stall it. A load waits `delayTime` seconds of game time, or one frame. What is missing arrives as null.
class QorvAssetLoadManager {
public:
    using SceneObject = engine::SceneObject;
    using SummonCallback = Callback<SceneObject*, AvatarBase*, const SummonObjectParameters&>;
    using PrefabMap = base::OrderedMap<std::string, engine::Ref<SceneObject>>;
    using TextCallback = Callback<const std::optional<std::string>&>;

    static QorvAssetLoadManager& instance();

    // A stored text, or a template, by a path whose extension is dropped.
    void LoadAssets(const std::string& resPathWithExtension, TextCallback callback);
    void LoadAssets(const std::string& resPathWithExtension, Callback<SceneObject*> callback);

    // The callback gets the template itself, not an instance.
    void LoadPrefabObject(const std::string& prefabResPath, Callback<SceneObject*> callback,
                          float delayTime = 0);
    void LoadPrefabObject(const std::string& prefabResPath,
                          Callback<SceneObject*, const SummonObjectParameters&> callback,
                          const SummonObjectParameters& parameters, float delayTime = 0);

    // Routines for the caller to start: one makes an instance, the other reads the text "gameVersion".
    engine::Routine LoadPrefabObjectAsync(SummonCallback callback, std::string prefabResPath,
                                          std::shared_ptr<AvatarBase> avatar, SummonObjectParameters skill,
                                          float delayTime = 0);
    engine::Routine LoadGameVersion(Callback<const std::string&> callback);

    // Once the skeleton fires the event, makes `skill.count` instances `skill.gapTime` apart. It ends early
    // when the skeleton's object is destroyed or deactivated.
    void WaitForSkeletonEventAndLoadPrefabObject(kit::SkeletonAnimation* skeletonAnimation,
                                                 const std::string& eventName,
                                                 const std::string& prefabResPath, SummonCallback callback,
                                                 AvatarBase* avatar, const SummonObjectParameters& skill);
    void WaitForSkeletonEventAndLoadPrefabObject(kit::SkeletonAnimation* skeletonAnimation,
                                                 const std::string& eventName, SceneObject* prefab,
                                                 SummonCallback callback, AvatarBase* avatar,
                                                 const SummonObjectParameters& skill);

    // Loads the table of particle and sound folders. Calls back at once when it is loaded or on its way.
    void LoadParticleOrSoundTable(Callback<> loadCB);
    // Loads the templates that the table lists for a folder; calls back at once when there are none.
    void LoadParticleOrSoundDirectoryPrefabs(const std::string& resDirectory, bool forSoundPrefab,
                                             Callback<const PrefabMap&> dictCB);

    // Replaces the scene after a moment. The callback gets the load's handle, an empty one unless it is
    // async.
    void LoadScene(const std::string& sceneName, Callback<engine::RoutineHandle> callback, bool async);

    // Bundles (QorvAssetLoadManagerBundles.cpp). One downloaded to the device wins over the one shipped.
    using Bundle = std::shared_ptr<engine::AssetBundle>;
    // Loads a node's bundle into the cache. Loaders of the same bundle share one request.
    engine::Task<Bundle> LoadAssetBundle(std::string nodeKey, std::string cachToCustomSceneName);
    // Loads the bundles that a template needs, then its own, and calls back with the template or null.
    engine::Routine LoadObject_Depend(Callback<SceneObject*> callback, std::string rootNodeKey,
                                      std::vector<std::string> dependNodeKeys,
                                      std::string assetPathNameWithExtension,
                                      std::string cachToCustomSceneName);
    // These two read at once.
    static Bundle TemLoadAB(const std::string& nodeKey, const std::string& cachToCustomSceneName);
    static Bundle LoadABByReadInMemory(const std::string& fullPath, int* byteCount = nullptr);

private:
    // Folder name to its template paths, which blanks separate.
    using FolderMap = base::OrderedMap<std::string, std::string>;

    void ReadDirectoryTable(const std::string& text);

    std::map<std::string, std::shared_ptr<engine::WebRequest>> asyncWDict_;
    FolderMap particleDict_;
    FolderMap soundDict_;
    bool loadingParticleAndSoundTable_ = false;
};

}  // namespace Tavrin
