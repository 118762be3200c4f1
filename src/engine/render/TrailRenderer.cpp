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
    while (!points_.empty() && points_.back().age >= time) points_.pop_back();
    const Vec3 here = Node().Position();
    if (emitting && (points_.empty() || !Near(points_.front().position, here))) points_.push_front({here});
}

void TrailRenderer::Draw(Canvas& canvas) {
    const int count = static_cast<int>(points_.size());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const Point& point = points_[i];
        const Vec3 along =
            points_[std::max(i - 1, 0)].position - points_[std::min(i + 1, count - 1)].position;
        const float aged = InverseLerp(0, time, point.age);
        const Vec3 across = Normalized({-along.y, along.x, 0}) * Lerp(startWidth, endWidth, aged) * 0.5f;
        const Color color = Lerp(startColor, endColor, aged);
        vertices.push_back({point.position - across, {aged, 0}, color});
        vertices.push_back({point.position + across, {aged, 1}, color});
        if (const int first = 2 * (i - 1); i > 0) {
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
    canvas.SetTransform(Mat4(1));
    canvas.DrawTriangles(SharedMaterial()->texture, vertices, indices);
}

}  // namespace engine
