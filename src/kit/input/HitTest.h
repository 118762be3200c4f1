#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace kit {

class PointerHandler;

// The foremost object that takes the pointer at a screen point. What is clipped away or faded out takes none.
engine::Ref<engine::SceneObject> HitTest(engine::Vec2 screenPoint);

// Whether an object takes the pointer: it has a handler, is a scroll view, or has a widget that blocks.
bool TakesPointer(const engine::SceneObject& node);

// The object's handlers that listen now. Good until the end of the frame.
std::vector<PointerHandler*> HandlersOf(const engine::SceneObject& node);

}  // namespace kit
