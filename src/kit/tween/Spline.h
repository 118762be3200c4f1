#pragma once

#include <span>

#include "engine/Math.h"

namespace kit {

// The point at `fraction` (0 to 1) of the Catmull-Rom spline through `points`. Every segment takes an equal
// share of the range, whatever its length. A path that ends where it starts is a smooth loop.
engine::Vec3 PointOnPath(std::span<const engine::Vec3> points, float fraction);

}  // namespace kit
