/*
 * Converts between named points of a rectangle and coordinates.
 */
#include "kit/widgets/Pivot.h"

namespace kit {

using engine::Vec2;

Vec2 PivotFraction(Pivot pivot) {
    constexpr int kPerRow = 3;
    // Relies on the enum listing its points in rows of three from the top: right is number 5, so
    // column 2 and row 1, which gives (1, 0.5).
    const int column = static_cast<int>(pivot) % kPerRow;
    const int row = static_cast<int>(pivot) / kPerRow;
    return {column / 2.f, 1 - row / 2.f};
}

Vec2 PointOf(const engine::Rect& rect, Pivot pivot) {
    return rect.Min() + rect.Size() * PivotFraction(pivot);
}

engine::Rect RectAround(Vec2 point, Vec2 size, Pivot pivot) {
    const Vec2 min = point - size * PivotFraction(pivot);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace kit
