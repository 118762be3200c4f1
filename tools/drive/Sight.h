#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"
#include "kit/input/HitTest.h"

namespace drive {

// An object that shows. Good until the next frame.
struct Sighting {
    engine::SceneObject* node = nullptr;
    engine::Rect area;  // The part of it that is on the screen; a point for an object that has no extent.
    std::optional<std::string> text;
    bool takesPointer = false;
};

// Everything that shows, back to front.
std::vector<Sighting> Look();

// What shows of the objects whose path ends so. "Cell#2" is only the second of them.
std::vector<Sighting> LookFor(std::string_view target);

// The texts that show at or below an object.
std::vector<std::string> TextsOf(const engine::SceneObject& node);

// A point where a press would reach the object. None when it is covered.
std::optional<engine::Vec2> PressPoint(const Sighting& sighting, const kit::HitMap& hits = {});

// The object that a press at the point would reach.
engine::SceneObject* ReceiverAt(engine::Vec2 point);

// Scripts and listings give points as a screenshot has them, from the top left. This converts either way.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace drive
