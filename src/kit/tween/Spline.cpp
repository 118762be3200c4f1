/*
 * Finds a point on a smooth path by picking the segment for the fraction and evaluating one cubic
 * from the four points around it.
 */
#include "kit/tween/Spline.h"

#include <algorithm>

namespace kit {

using engine::Vec3;

namespace {

// The path's points, continued by one at each end: round the loop, or mirrored through the end point.
Vec3 ControlPoint(std::span<const Vec3> points, int index) {
    const int last = static_cast<int>(points.size()) - 1;
    // A loop needs its first and last points exactly equal. Its neighbours then skip that doubled
    // point.
    const bool loop = points.front() == points.back();
    // For an open path from 0 to 3 the point before the start is -3. Both cases need at least two
    // points, which PointOnPath makes sure of.
    if (index < 0) return loop ? points[last - 1] : 2.f * points[0] - points[1];
    if (index > last) return loop ? points[1] : 2.f * points[last] - points[last - 1];
    return points[index];
}

}  // namespace

Vec3 PointOnPath(std::span<const Vec3> points, float fraction) {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();

    const int segments = static_cast<int>(points.size()) - 1;
    // A NaN fraction counts as 0.
    const float along = (fraction > 0 ? std::min(fraction, 1.f) : 0.f) * segments;
    // With four points, fraction 0.5 gives 1.5: segment 1, halfway. The cap makes fraction 1 the
    // end of the last segment.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const float t = along - segment;

    const Vec3 a = ControlPoint(points, segment - 1);
    const Vec3 b = ControlPoint(points, segment);
    const Vec3 c = ControlPoint(points, segment + 1);
    const Vec3 d = ControlPoint(points, segment + 2);
    const Vec3 cubic = -a + 3.f * b - 3.f * c + d;
    const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d;
    // Gives exactly b at t = 0, and works out to c at t = 1, so segments join.
    return b + 0.5f * t * (c - a + t * (square + t * cubic));
}

}  // namespace kit
