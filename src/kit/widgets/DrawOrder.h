#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace kit {

// An object of the interface, with what the panels, widgets and buttons at and above it do to it.
struct Placement {
    engine::SceneObject* node = nullptr;
    // A clipping panel is listed a second time, after its content, with this set.
    bool overContent = false;
    float opacity = 1;
    std::optional<engine::Rect> worldClip;
    float brightness = 1;
    bool gray = false;
    float sink = 0;  // How far down it is drawn, in the world.
};

// The objects of a tree that show, from back to front; good until the tree changes. Drawing, hit tests and
// play scripts all go by this one list.
std::vector<Placement> DrawOrder(engine::SceneObject& root);

}  // namespace kit
