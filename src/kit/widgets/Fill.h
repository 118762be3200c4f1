#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "engine/Math.h"

namespace kit {

// The way a partly filled picture grows: towards one side, or round its centre from twelve o'clock.
BASE_ENUM(Fill, right, left, up, down, clockwise, counterClockwise);

inline bool IsRadial(Fill fill) {
    return fill == Fill::clockwise || fill == Fill::counterClockwise;
}

// The part of `rect` that a straight fill of `amount` (0 to 1) covers.
engine::Rect FilledPart(const engine::Rect& rect, Fill fill, float amount);

// The rim of a radial fill of the unit square: with its centre, each two neighbours make a triangle.
std::vector<engine::Vec2> RadialRim(Fill fill, float amount);

}  // namespace kit
