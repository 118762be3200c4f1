/*
 * Works out the shape of a partly filled picture, as a smaller rectangle for straight fills and as
 * a list of rim points for radial ones.
 */
#include "kit/widgets/Fill.h"

#include <algorithm>
#include <cmath>

namespace kit {

using engine::Vec2;

engine::Rect FilledPart(const engine::Rect& rect, Fill fill, float amount) {
    engine::Rect part = rect;
    (fill == Fill::right || fill == Fill::left ? part.width : part.height) *= amount;
    // Shrinking keeps the lower left corner, so fills towards the left or downwards are shifted to
    // start from the opposite edge.
    if (fill == Fill::left) part.x += rect.width - part.width;
    if (fill == Fill::down) part.y += rect.height - part.height;
    return part;
}

std::vector<Vec2> RadialRim(Fill fill, float amount) {
    const auto pointAt = [fill](float turns) {
        const float angle = turns * 2 * engine::kPi * (fill == Fill::clockwise ? 1 : -1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge.
        return Vec2(0.5f) + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> rim{pointAt(0)};
    // Corners already passed must be in the rim, or triangles would cut across them. An amount of
    // 0.5 gives points at 0, 1/8, 3/8 and 0.5 turns.
    for (const float corner : {1 / 8.f, 3 / 8.f, 5 / 8.f, 7 / 8.f}) {
        if (corner < amount) rim.push_back(pointAt(corner));
    }
    rim.push_back(pointAt(amount));
    return rim;
}

}  // namespace kit
