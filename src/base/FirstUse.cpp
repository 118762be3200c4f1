#include "base/FirstUse.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace base {
namespace {

struct Built {
    detail::InstanceSlot* slot;
    Scope scope;
    void (*destroy)(void*);
};

struct Registry {
    // Recursive, because one instance may use another while it is being built.
    std::recursive_mutex mutex;
    std::vector<Built> built;
};

// Never destroyed: instances may still be asked for while the process exits.
Registry& TheRegistry() {
    static Registry* const registry = new Registry();
    return *registry;
}

// Destroys the newest instance that `matches`. Its destructor runs unlocked, as it may wait for a thread.
template <class Predicate>
bool DropNewest(Predicate matches) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    const auto newest = std::find_if(registry.built.rbegin(), registry.built.rend(), matches);
    if (newest == registry.built.rend()) return false;
    const Built dropped = *newest;
    registry.built.erase(std::next(newest).base());
    void* instance = dropped.slot->instance.exchange(nullptr);
    lock.unlock();
    dropped.destroy(instance);
    return true;
}

}  // namespace

void* detail::BuildInstance(InstanceSlot& slot, Scope scope, void* (*build)(void*), void* maker,
                            void (*destroy)(void*)) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (void* builtMeanwhile = slot.instance.load()) return builtMeanwhile;
    if (slot.building) throw std::logic_error("A single instance was used by its own constructor");

    slot.building = true;
    try {
        slot.instance = build(maker);
    } catch (...) {
        slot.building = false;
        throw;
    }
    slot.building = false;
    registry.built.push_back({&slot, scope, destroy});
    return slot.instance;
}

void detail::DropInstance(InstanceSlot& slot) {
    DropNewest([&](const Built& built) { return built.slot == &slot; });
}

void ResetAccountInstances() {
    while (DropNewest([](const Built& built) { return built.scope == Scope::Account; })) {
    }
}

void ResetAllInstances() {
    while (DropNewest([](const Built&) { return true; })) {
    }
}

}  // namespace base
