#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/Lifetime.h"

namespace engine {

class Component;
class SceneObject;

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A checked handle to a scene object or component. It reads as null from the moment of destruction, and
// dereferencing it then throws. It converts to and from a plain pointer, which is good for one frame only:
// take pointers as arguments, keep Refs in fields.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : object_(object) {
        if (object) life_ = object->Life();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.Alive() ? object_ : nullptr; }
    // Get() == object, for a live object, without reading the life of a handle to another.
    bool Is(const T* object) const { return object_ == object && object && life_.Alive(); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!life_.Alive()) ThrowNullRef(typeid(T*));
        return object_;
    }

    // Null unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* object_ = nullptr;
    base::LifeSign life_;
};

}  // namespace engine
