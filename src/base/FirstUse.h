#pragma once

#include <atomic>

namespace base {

// How long a single instance lives.
enum class Scope {
    Process,  // until everything is reset: at exit and between tests
    Account,  // also dropped when another account signs in
};

namespace detail {

struct InstanceSlot {
    std::atomic<void*> instance = nullptr;
    bool building = false;
};

template <class T, class Tag>
inline constinit InstanceSlot instanceSlot;

void* BuildInstance(InstanceSlot& slot, Scope scope, void* (*build)(void* maker), void* maker,
                    void (*destroy)(void* instance));
void DropInstance(InstanceSlot& slot);

}  // namespace detail

// The single T, made from what `make()` returns at the first call and again after a reset. `Tag` tells
// apart several instances of one type. Any thread may call; only the main thread resets.
template <class T, class Tag = T, class Make>
T& FirstUse(Scope scope, Make make) {
    detail::InstanceSlot& slot = detail::instanceSlot<T, Tag>;
    void* instance = slot.instance.load(std::memory_order_acquire);
    if (!instance) {
        instance = detail::BuildInstance(
            slot, scope, [](void* maker) -> void* { return new T((*static_cast<Make*>(maker))()); }, &make,
            [](void* built) { delete static_cast<T*>(built); });
    }
    return *static_cast<T*>(instance);
}

// The single default-constructed T:
//
//     Tables& Tables::inst() { return base::FirstUse<Tables>(); }
template <class T, class Tag = T>
T& FirstUse(Scope scope = Scope::Process) {
    return FirstUse<T, Tag>(scope, [] { return T(); });
}

// The single T if it has been built, without building it. Destructors use this.
template <class T, class Tag = T>
T* ExistingInstance() {
    return static_cast<T*>(detail::instanceSlot<T, Tag>.instance.load(std::memory_order_acquire));
}

// Destroys the single T, if there is one; the next use builds it anew.
template <class T, class Tag = T>
void ResetInstance() {
    detail::DropInstance(detail::instanceSlot<T, Tag>);
}

// Destroy the instances of Scope::Account, or all of them, newest first.
void ResetAccountInstances();
void ResetAllInstances();

}  // namespace base
