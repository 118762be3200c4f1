/*
 * Keeps the recent world positions of a node and draws them as a band of triangles. OnLateUpdate
 * ages the points, drops the old ones and adds the newest, and Draw turns what is left into
 * vertices. The ages of points_ fall from front to back, and both methods rely on that order.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("emitting", emitting);
    fields("time", time);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : points_) point.age += Time::Delta();
    const auto expired = [this](const Point& point) { return point.age >= time; };
    // The oldest points stand in front, so the expired ones form a prefix and the search can stop
    // at the first live one.
    points_.erase(points_.begin(), std::ranges::find_if_not(points_, expired));
    const Vec3 here = Node().Position();
    // A node at rest adds no points, so its ribbon shrinks to nothing behind it.
    if (emitting && (points_.empty() || !Near(points_.back().position, here))) points_.push_back({here});
}

void TrailRenderer::Draw(Canvas& canvas) {
    const int count = static_cast<int>(points_.size());
    // Newest first.
    const auto at = [&](int i) -> const Point& { return points_[count - 1 - i]; };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const Point& point = at(i);
        // The direction runs from the older neighbour to the newer; at either end the point stands
        // in for the neighbour it lacks.
        const Vec3 along = at(std::max(i - 1, 0)).position - at(std::min(i + 1, count - 1)).position;
        const float aged = InverseLerp(0, time, point.age);
        // A quarter turn of the direction in the xy plane. With the default widths, a point half
        // way through its time is 0.1 wide, 0.05 to each side.
        const Vec3 across = Normalized({-along.y, along.x, 0}) * Lerp(startWidth, endWidth, aged) * 0.5f;
        const Color color = Lerp(startColor, endColor, aged);
        vertices.push_back({point.position - across, {aged, 0}, color});
        vertices.push_back({point.position + across, {aged, 1}, color});
        // Each point after the first closes a quad with the one before: point 1 gives triangles 0
        // 1 2 and 1 3 2.
        if (const int first = 2 * (i - 1); i > 0) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
    // The points are already in world space, so the node's own transform must not be applied
    // again.
    canvas.SetTransform(Mat4(1));
    canvas.DrawTriangles(SharedMaterial()->texture, vertices, indices);
}

}  // namespace engine
