#pragma once

#include <string>

#include "base/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

// A call that a template wires up, such as a button's: "OnClickBG" goes to the nearest object at or above
// the node with a component that lists that method; "Path/To/Node:OnClickBG" names the object.
struct Handler {
    Ref<SceneObject> target;
    std::string method;

    explicit operator bool() const { return target.Get() != nullptr; }
    // Does nothing when unset.
    void operator()(const base::Json& argument = {}) const;
};

}  // namespace engine
