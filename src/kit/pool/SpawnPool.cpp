/*
 * Keeps copies of template objects and hands them out again instead of making new ones, in one
 * pool per template name. Spawn activates an idle copy or a fresh one; Despawn deactivates it and
 * returns it to the pool's node. The lists hold references that go null when an instance is
 * destroyed elsewhere, so dead entries are swept out now and then. placeOf gives the index of an
 * instance in spawned and has to follow changes to that list.
 */
#include "kit/pool/SpawnPool.h"

#include <algorithm>

#include "engine/scene/TreeBuilder.h"

namespace kit {
namespace {

using engine::Ref;
using engine::SceneObject;
using Instances = std::vector<Ref<SceneObject>>;

constexpr size_t kFewInstances = 8;

int CountAlive(const Instances& instances) {
    return static_cast<int>(instances.size() -
                            std::ranges::count(instances, nullptr, &Ref<SceneObject>::Get));
}

void ForgetDestroyed(Instances& instances) {
    std::erase_if(instances, [](const Ref<SceneObject>& instance) { return !instance; });
}

Ref<SceneObject> TakeLast(Instances& instances) {
    const Ref<SceneObject> last = instances.back();
    instances.pop_back();
    return last;
}

// Once the list has doubled since the last sweep, so that spawning stays cheap in a crowded pool. True when
// it swept.
bool SweepNowAndThen(Instances& instances, size_t& sweptSize) {
    // With sweptSize at 8 the sweep comes at 16 entries; if 12 survive, the next comes at 24.
    if (instances.size() < 2 * sweptSize) return false;
    ForgetDestroyed(instances);
    sweptSize = std::max<size_t>(instances.size(), kFewInstances);
    return true;
}

}  // namespace

Ref<SpawnPool> SpawnPool::Create(std::string name, SceneObject* parent) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<SpawnPool>();
}

void SpawnPool::AddTemplate(SceneObject& source, const PoolSettings& settings) {
    // A name that is already known keeps its pool and settings, and nothing more is preloaded.
    const auto [entry, isNew] = pools_.try_emplace(source.Name(), Pool{&source, settings});
    Pool& pool = entry->second;
    for (int i = 0; isNew && i < settings.preloadAmount; ++i) pool.idle.push_back(NewIdleInstance(pool));
}

void SpawnPool::RemoveTemplate(std::string_view name) {
    const auto found = pools_.find(name);
    if (found == pools_.end()) return;
    // Taken out first, so that the pool is gone before its idle instances are destroyed. Those
    // already spawned live on, but Despawn no longer knows them.
    const Instances idle = std::move(found->second.idle);
    pools_.erase(found);
    for (const auto& instance : idle) engine::DestroyImmediate(instance);
}

// It wakes only when it is first handed out, and so at its place.
Ref<SceneObject> SpawnPool::NewIdleInstance(const Pool& pool) {
    SceneObject& instance = engine::TreeBuilder::Copy(*pool.source, &Node());
    instance.SetActive(false);
    return &instance;
}

Ref<SceneObject> SpawnPool::Spawn(std::string_view name, engine::Vec3 position, engine::Quat rotation) {
    const auto found = pools_.find(name);
    if (found == pools_.end() || !found->second.source) return nullptr;
    Pool& pool = found->second;
    ForgetDestroyed(pool.idle);
    if (SweepNowAndThen(pool.spawned, pool.sweptSize)) {
        // The sweep shifts the places, so the index is built anew.
        pool.placeOf.clear();
        for (size_t place = 0; place < pool.spawned.size(); ++place)
            pool.placeOf[pool.spawned[place]] = place;
    }

    const Ref<SceneObject> instance = pool.idle.empty() ? NewIdleInstance(pool) : TakeLast(pool.idle);
    pool.placeOf[instance] = pool.spawned.size();
    pool.spawned.push_back(instance);
    // A reused instance may have been scaled by its last user. Activation comes last, so that it
    // wakes at its new place.
    instance->SetLocalScale(pool.source->LocalScale());
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->SetActive(true);
    return instance;
}

std::optional<size_t> SpawnPool::Pool::PlaceOf(const SceneObject* instance) const {
    const auto found = placeOf.find(instance);
    // An entry can outlive its instance, so it counts only if the list still holds that very
    // object at the place.
    if (found == placeOf.end() || found->second >= spawned.size() || !spawned[found->second].Is(instance))
        return std::nullopt;
    return found->second;
}

bool SpawnPool::IsSpawned(const SceneObject* instance) const {
    return instance && std::ranges::any_of(pools_, [instance](const auto& entry) {
               return entry.second.PlaceOf(instance).has_value();
           });
}

bool SpawnPool::Despawn(SceneObject* instance) {
    if (!instance) return false;
    for (auto& [name, pool] : pools_) {
        const std::optional<size_t> place = pool.PlaceOf(instance);
        if (!place) continue;
        // The order of the spawned is of no account, so the last takes the place of the one that leaves.
        Ref<SceneObject>& slot = pool.spawned[*place];
        slot = pool.spawned.back();
        pool.spawned.pop_back();
        pool.placeOf.erase(instance);
        // With A, B, C and D spawned, despawning B puts D at place 1. When the last one leaves
        // there is nothing to move, and slot then refers to a removed element, so the size is
        // tested first.
        if (*place < pool.spawned.size() && slot) pool.placeOf[slot] = *place;
        pool.idle.emplace_back(instance);
        ScheduleCull(name, pool);
        instance->SetActive(false);
        instance->SetParent(&Node(), engine::Keep::Local);
        return true;
    }
    return false;
}

int SpawnPool::SpawnedCount() const {
    int count = 0;
    for (const auto& [name, pool] : pools_) count += CountAlive(pool.spawned);
    return count;
}

int SpawnPool::IdleCount(std::string_view name) const {
    const auto found = pools_.find(name);
    return found == pools_.end() ? 0 : CountAlive(found->second.idle);
}

void SpawnPool::ScheduleCull(const std::string& name, Pool& pool) {
    if (!pool.settings.cullDespawned || std::exchange(pool.cullScheduled, true)) return;
    Invoke([this, name] { Cull(name); }, pool.settings.cullDelay);
}

void SpawnPool::Cull(const std::string& name) {
    const auto found = pools_.find(name);
    if (found == pools_.end()) return;
    Pool& pool = found->second;
    pool.cullScheduled = false;
    ForgetDestroyed(pool.idle);
    const auto hasSurplus = [&pool] {
        return !pool.idle.empty() &&
               CountAlive(pool.idle) + CountAlive(pool.spawned) > pool.settings.cullAbove;
    };
    // The spawned count towards the limit, but only idle ones go. With cullAbove 10,
    // cullMaxPerPass 2, 8 idle and 5 spawned, this pass leaves 11 and schedules another, which
    // leaves 10.
    for (int i = 0; i < pool.settings.cullMaxPerPass && hasSurplus(); ++i)
        engine::Destroy(TakeLast(pool.idle));
    if (hasSurplus()) ScheduleCull(name, pool);
}

}  // namespace kit
