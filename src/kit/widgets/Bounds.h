#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace kit {

// The upright rectangle around the four transformed corners.
engine::Rect TransformRect(const engine::Mat4& transform, const engine::Rect& rect);

// The rectangle of the object's own clipping panel or widget, in its own space.
std::optional<engine::Rect> OwnRect(const engine::SceneObject& node);

// The rectangle around the widgets below an object, in its own space. What a panel clips counts as the panel.
std::optional<engine::Rect> BoundsOfChildren(const engine::SceneObject& node, bool includeInactive = false);
// The same with the object's own rectangle.
std::optional<engine::Rect> BoundsOfTree(const engine::SceneObject& node, bool includeInactive = false);

// Where an object takes the pointer, in its own space: its own rectangle or, with none, its children's.
engine::Rect HitRect(const engine::SceneObject& node);

}  // namespace kit
