#pragma once

#include "base/EnumNames.h"
#include "engine/Math.h"

namespace kit {

// One of the nine named points of a rectangle.
BASE_ENUM(Pivot, topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight);

// Where the point lies, from (0, 0) at the bottom left to (1, 1) at the top right.
engine::Vec2 PivotFraction(Pivot pivot);
engine::Vec2 PointOf(const engine::Rect& rect, Pivot pivot);
// The rectangle of that size whose pivot lies at `point`.
engine::Rect RectAround(engine::Vec2 point, engine::Vec2 size, Pivot pivot = Pivot::center);

}  // namespace kit
