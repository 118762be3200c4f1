#pragma once

#include <vector>

#include "base/FirstUse.h"

namespace engine {

// The components of one class that are active and enabled, oldest first. They join in OnEnable and leave in
// OnDisable.
template <class T>
class RunningList {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Join(T* component) { List().push_back(component); }
    static void Leave(T* component) { std::erase(List(), component); }

private:
    static std::vector<T*>& List() { return base::FirstUse<std::vector<T*>, RunningList>(); }
};

}  // namespace engine
