#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {

struct PoolSettings {
    int preloadAmount = 1;
    // With culling on, a pass runs cullDelay seconds after an instance came back, and destroys up to
    // cullMaxPerPass idle ones while the pool holds more than cullAbove in all.
    bool cullDespawned = false;
    int cullAbove = 2;
    float cullDelay = 8;
    int cullMaxPerPass = 2;
};

// Hands out instances of templates by the template's name, and keeps those given back, inactive, under its
// own object. An instance that is destroyed from outside is simply forgotten.
class SpawnPool : public engine::Behaviour {
public:
    // On a new object of that name.
    static engine::Ref<SpawnPool> Create(std::string name, engine::SceneObject* parent = nullptr);

    // The source may be a template or an inactive object. Nothing happens when its name has a pool already.
    void AddTemplate(engine::SceneObject& source, const PoolSettings& settings = {});
    bool HasTemplate(std::string_view name) const { return pools_.contains(name); }
    // Destroys the idle instances; those in use go on as ordinary objects.
    void RemoveTemplate(std::string_view name);

    // An active instance under the pool's object, with the template's scale. Null for an unknown name.
    engine::Ref<engine::SceneObject> Spawn(std::string_view name, engine::Vec3 position,
                                           engine::Quat rotation = {});
    bool IsSpawned(const engine::SceneObject* instance) const;
    // False, with no change, for an object that this pool has not handed out.
    bool Despawn(engine::SceneObject* instance);

    int SpawnedCount() const;
    int IdleCount(std::string_view name) const;

private:
    struct Pool {
        engine::Ref<engine::SceneObject> source;
        PoolSettings settings;
        std::vector<engine::Ref<engine::SceneObject>> idle;
        std::vector<engine::Ref<engine::SceneObject>> spawned;  // Destroyed ones are swept now and then.
        // Where each instance is in `spawned`, so that a crowded pool finds the one that comes back at once.
        // An address can outlive its instance: a place is believed only when the handle there is to a live
        // object at that address.
        std::unordered_map<const engine::SceneObject*, size_t> placeOf;
        size_t sweptSize = 0;  // How many were spawned after the last sweep.
        bool cullScheduled = false;

        // The place of a live instance handed out by this pool, or none.
        std::optional<size_t> PlaceOf(const engine::SceneObject* instance) const;
    };

    engine::Ref<engine::SceneObject> NewIdleInstance(const Pool& pool);
    void ScheduleCull(const std::string& name, Pool& pool);
    void Cull(const std::string& name);

    std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace kit
