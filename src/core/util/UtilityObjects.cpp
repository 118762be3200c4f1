/*
 * Creates scene objects from prefabs, paths or the pool, and walks object trees to find, relayer
 * or clear nodes. Requests that need a load go to QorvAssetLoadManager, and the finished object
 * comes back through the caller's callback. SpawnAsync tries the pool, then a given prefab, then a
 * load by path, and InstantiateSoundAsync wraps it to file the result under the sound root. A
 * callback may receive an empty object when a load failed, so it has to check. The tree searches
 * recurse depth first.
 */
#include "assets/QorvAssetLoadManager.h"
#include "base/Text.h"
#include "battle/scene/effects/ParticleSystemAssist.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/effects/SummonObjectParameters.h"
#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

// An inactive node ends the walk for its whole branch, so active children below it keep their old
// layer too.
void SetLayerOfActiveTree(engine::SceneObject& node, int layer) {
    if (!node.ActiveSelf()) return;
    node.SetLayer(layer);
    for (engine::SceneObject* child : node.ChildList()) SetLayerOfActiveTree(*child, layer);
}

}  // namespace

ObjectRef Utility::Instantiate(const SceneObject* prefab, Vec3 position, Quat rotation) {
    if (!prefab) DebugManager::LogWarning("Game object not found when InstantiateObject");
    return engine::Instantiate(prefab, position, rotation);
}

void Utility::LoadPrefab(const std::string& path, const ObjectCallback& callback, Vec3 position,
                         Quat rotation) {
    callback(CTools::loadPrefab(path, nullptr, position, rotation));
}

void Utility::InstantiateAsync(ObjectCallback callback, const std::string& path, Vec3 position,
                               Quat rotation) {
    // Whether a callback was given is recorded at the request, because an empty callback at the
    // end of the load could otherwise mean two things. One that was there and is now empty stops
    // the work; a request made without one still goes on to place its object.
    QorvAssetLoadManager::instance().LoadPrefabObject(
        path, [=, wasWanted = bool(callback)](SceneObject* prefab) {
            // An object made for an owner that has gone meanwhile would stay in the scene for good.
            if (wasWanted && !callback) return;
            // A failed load is logged and still answered, with an empty reference, so the caller
            // learns that the wait is over.
            if (!prefab)
                DebugManager::LogWarning("Game object not found when InstantiateObject path: " + path);
            callback(prefab ? CTools::InstantiatePlaced(*prefab, position, rotation) : ObjectRef());
        });
}

void Utility::InstantiateAsync(ParametersCallback callback, const std::string& path,
                               const SummonObjectParameters& parameters, Vec3 position, Quat rotation) {
    // The summon parameters ride in this closure, since the overload called below hands over an
    // instance alone.
    const auto handOver = [=](SceneObject* instance) {
        if (!callback) engine::DestroyImmediate(instance);
        callback(instance, parameters);
    };
    InstantiateAsync(handOver, path, position, rotation);
}

void Utility::WaitForSkeletonEventThenInstantiateAsync(kit::SkeletonAnimation* skeleton,
                                                       const std::string& eventName, SummonCallback callback,
                                                       const std::string& path, AvatarBase* avatar,
                                                       const SummonObjectParameters& parameters) {
    QorvAssetLoadManager::instance().WaitForSkeletonEventAndLoadPrefabObject(
        skeleton, eventName, path, std::move(callback), avatar, parameters);
}

void Utility::WaitForSkeletonEventThenInstantiateAsync(kit::SkeletonAnimation* skeleton,
                                                       const std::string& eventName, SummonCallback callback,
                                                       SceneObject* prefab, AvatarBase* avatar,
                                                       const SummonObjectParameters& parameters) {
    QorvAssetLoadManager::instance().WaitForSkeletonEventAndLoadPrefabObject(
        skeleton, eventName, prefab, std::move(callback), avatar, parameters);
}

// The pool is asked by path even when a prefab is given, so the path matters in both cases. A
// pooled object or a given prefab reaches the callback before this call returns; the caller's
// state must be ready for that. The callback is moved in the last branch alone, where nothing else
// uses it.
void Utility::SpawnAsync(ObjectCallback callback, const std::string& path, const SceneObject* prefab,
                         Vec3 position, Quat rotation) {
    if (const ObjectRef pooled = CacheManager::GetInstance().Spawn(path, position, rotation)) {
        callback(pooled);
    } else if (prefab) {
        callback(Instantiate(prefab, position, rotation));
    } else {
        InstantiateAsync(std::move(callback), path, position, rotation);
    }
}

void Utility::InstantiateSoundAsync(ObjectCallback callback, const std::string& path,
                                    const SceneObject* prefab, Vec3 position, Quat rotation) {
    // Parenting comes before the caller's callback, which therefore finds the sound already under
    // SoundRoot. The root is read when the sound arrives, not at the request.
    const auto putUnderSoundRoot = [=](SceneObject* sound) {
        if (sound) {
            sound->SetParent(AvatarManager::GetInstance().SoundRoot);
        } else {
            DebugManager::LogError("create sound object failed! " + path);
        }
        callback(sound);
    };
    SpawnAsync(putUnderSoundRoot, path, prefab, position, rotation);
}

// The node itself is tested before its children, and a branch is searched to its end before the
// next sibling. If the first child holds a "hand" three levels down and the second child is itself
// called "hand", the deep one is returned.
ObjectRef Utility::SearchHierarchyForBone(SceneObject* node, std::string_view name) {
    if (!node || node->Name() == name) return node;
    for (SceneObject* child : node->ChildList()) {
        if (ObjectRef found = SearchHierarchyForBone(child, name)) return found;
    }
    return nullptr;
}

// An empty name finds nothing here, whereas the plain search would accept a node whose name is
// empty. The object itself can be the answer.
ObjectRef Utility::SearchSubObject(SceneObject* object, std::string_view name) {
    return name.empty() ? ObjectRef() : SearchHierarchyForBone(object, name);
}

// Matches by substring and goes on below a match. Results are appended, parents before children,
// and what the vector held before stays in it.
void Utility::SearchHierarchyForAllBone(SceneObject* node, std::string_view text,
                                        std::vector<ObjectRef>& results) {
    if (!node) return;
    if (base::Contains(node->Name(), text)) results.emplace_back(node);
    for (SceneObject* child : node->ChildList()) SearchHierarchyForAllBone(child, text, results);
}

// The layer name is resolved once, before the walk, and a null object is ignored.
void Utility::SetGameObjectLayer(SceneObject* object, std::string_view layerName) {
    if (object) SetLayerOfActiveTree(*object, engine::Layers::Index(layerName));
}

void Utility::RemoveAllChild(SceneObject* node) {
    CTools::destroyChildrenImmediate(node);
}

void Utility::ScaleParticle(ParticleSystemAssist* assist, float scale) {
    if (assist) assist->SetScale(scale);
}

}  // namespace Tavrin
