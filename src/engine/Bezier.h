#pragma once

#include "engine/Math.h"

namespace engine {

// The point at `t`, from 0 to 1, of the curve from `start` to `end` that is drawn toward `control`.
inline Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float rest = 1 - t;
    return rest * rest * start + 2 * t * rest * control + t * t * end;
}

}  // namespace engine
