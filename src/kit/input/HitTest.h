#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace kit {

class PointerHandler;

// Where each object of the interface takes the pointer right now. What is clipped away or faded out takes
// none.
class HitMap {
public:
    HitMap();

    // The foremost object at a screen point.
    engine::Ref<engine::SceneObject> At(engine::Vec2 screenPoint) const;

private:
    struct Area {
        bool Contains(engine::Vec2 screenPoint) const;

        engine::Ref<engine::SceneObject> node;
        engine::Rect clip;
        // The object's rectangle on the screen, which may be turned: a corner and the two sides from it.
        engine::Vec2 corner;
        engine::Vec2 across;
        engine::Vec2 up;
    };

    std::vector<Area> areas_;  // Back to front.
};

// Whether an object takes the pointer: it has a handler, is a scroll view, or has a widget that blocks.
bool TakesPointer(const engine::SceneObject& node);

// The object's handlers that listen now. Good until the end of the frame.
std::vector<PointerHandler*> HandlersOf(const engine::SceneObject& node);

}  // namespace kit
