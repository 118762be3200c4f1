#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Polygon = std::vector<Vertex>;

constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};
// Rounding may carry a texture coordinate this far past an edge without making the texture repeat.
constexpr float kUvSlack = 0.001f;
constexpr float kMostRepeats = 64;

// The part of a convex polygon where `inside`, a linear function of a vertex, is not negative.
Polygon Cut(const Polygon& polygon, auto inside) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = inside(from);
        const float toDepth = inside(to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth < 0) == (toDepth < 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

// The part of a convex polygon whose position, or texture coordinate, lies in the rectangle.
Polygon CutToRect(Polygon polygon, auto Vertex::*point, const Rect& rect) {
    for (const int axis : {0, 1}) {
        polygon = Cut(polygon, [&](const Vertex& v) { return (v.*point)[axis] - rect.Min()[axis]; });
        polygon = Cut(polygon, [&](const Vertex& v) { return rect.Max()[axis] - (v.*point)[axis]; });
    }
    return polygon;
}

// The upright box around a triangle's positions, or its texture coordinates.
struct Extent {
    Extent(const Vertex& a, const Vertex& b, const Vertex& c, auto Vertex::*point)
        : left(std::min(std::min((a.*point).x, (b.*point).x), (c.*point).x)),
          right(std::max(std::max((a.*point).x, (b.*point).x), (c.*point).x)),
          bottom(std::min(std::min((a.*point).y, (b.*point).y), (c.*point).y)),
          top(std::max(std::max((a.*point).y, (b.*point).y), (c.*point).y)) {}

    bool Within(const Rect& r) const {
        return left >= r.x && right <= r.x + r.width && bottom >= r.y && top <= r.y + r.height;
    }
    bool Overlaps(const Rect& r) const {
        return right > r.x && left < r.x + r.width && top > r.y && bottom < r.y + r.height;
    }

    float left, right, bottom, top;
};

// The first and the last copy of the texture that a range of coordinates reaches.
std::pair<float, float> RepeatsOver(float low, float high) {
    const float first = std::floor(low + kUvSlack);
    return {first, std::clamp(std::floor(high - kUvSlack), first, first + kMostRepeats)};
}

// An atlas cannot repeat a picture, so the polygon is cut where each copy ends.
std::vector<Polygon> CutIntoRepeats(const Polygon& polygon, const Extent& uv) {
    const auto [firstU, lastU] = RepeatsOver(uv.left, uv.right);
    const auto [firstV, lastV] = RepeatsOver(uv.bottom, uv.top);
    std::vector<Polygon> pieces;
    for (int row = 0; row <= lastV - firstV; ++row) {
        for (int column = 0; column <= lastU - firstU; ++column) {
            const Vec2 copy = Vec2(firstU, firstV) + Vec2(column, row);
            pieces.push_back(CutToRect(polygon, &Vertex::uv, {copy.x, copy.y, 1, 1}));
            for (Vertex& corner : pieces.back()) corner.uv -= copy;
        }
    }
    return pieces;
}

float DoubledArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// How much larger than its own size a texture shows, judged by the first triangle that has an area.
float DrawnScale(const Texture& texture, std::span<const Vertex> onScreen, std::span<const int> indices) {
    // However far it is stretched, a sliced picture's detail is in its border, which keeps its size.
    if (texture.SliceBorder().Any()) return 1;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = onScreen[indices[i]], &b = onScreen[indices[i + 1]], &c = onScreen[indices[i + 2]];
        const float shown = DoubledArea(a.position, b.position, c.position);
        const float own = DoubledArea(a.uv, b.uv, c.uv) * texture.Size().x * texture.Size().y;
        if (shown > 0 && own > 0) return std::sqrt(shown / own);
    }
    return 1;
}

Color Premultiplied(Color color, const Look& look, float opacity) {
    color = color * look.tint;
    if (look.gray) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    const float alpha = Clamp01(color.a * opacity);
    const float light = alpha * std::min(look.brightness, 1.0f);
    return {color.r * light, color.g * light, color.b * light, look.additive ? 0 : alpha};
}

// The four places where a length is cut by two margins, which shrink together when they do not fit.
std::array<float, 4> SliceStops(float start, float length, float nearMargin, float farMargin) {
    const float fit = nearMargin + farMargin > length ? length / (nearMargin + farMargin) : 1;
    return {start, start + nearMargin * fit, start + length - farMargin * fit, start + length};
}

}  // namespace

Canvas::Canvas(DrawList& list, const Mat4& worldToScreen, Vec2 screenSize)
    : list_(list),
      worldToScreen_(worldToScreen),
      state_{.localToScreen = worldToScreen, .clip = {0, 0, screenSize.x, screenSize.y}} {}

void Canvas::SetTransform(const Mat4& localToWorld) {
    state_.localToScreen = worldToScreen_ * localToWorld;
}

void Canvas::ApplyTransform(const Mat4& innerToLocal) {
    state_.localToScreen *= innerToLocal;
}

void Canvas::ClipTo(const Rect& rect) {
    const auto onScreen = [this](float x, float y) {
        return Vec2(TransformPoint(state_.localToScreen, {x, y, 0}));
    };
    const Vec2 max = rect.Max();
    const Rect rising = Rect::FromCorners(onScreen(rect.x, rect.y), onScreen(max.x, max.y));
    const Rect falling = Rect::FromCorners(onScreen(rect.x, max.y), onScreen(max.x, rect.y));
    ClipToScreenRect(rising.Union(falling));
}

void Canvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    if (state_.clip.Empty() || state_.opacity * state_.look.tint.a <= 0) return;
    for (const int index : indices) {
        if (static_cast<size_t>(index) >= vertices.size())
            throw std::out_of_range("A triangle names no vertex");
    }
    Project(vertices);
    const size_t first = list_.vertices.size();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(projected_[indices[i]], projected_[indices[i + 1]], projected_[indices[i + 2]]);
    }
    if (list_.vertices.size() == first) return;
    if (state_.look.brightness > 1) Brighten(first);
    const Texture& shown = texture ? *texture : Texture::White();
    ExtendRuns(shown, DrawnScale(shown, projected_, indices), list_.vertices.size() - first);
}

void Canvas::DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    DrawTriangles(texture, corners, kQuadIndices);
}

void Canvas::DrawRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{{rect.x + x * rect.width, rect.y + y * rect.height, 0},
                      {uv.x + x * uv.width, uv.y + y * uv.height},
                      color};
    };
    DrawQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Canvas::DrawSliced(const Texture* texture, const Rect& rect, Color color) {
    const Texture& sliced = texture ? *texture : Texture::White();
    const Border& border = sliced.SliceBorder();
    const Vec2 size = sliced.Size();
    const auto xs = SliceStops(rect.x, rect.width, border.left, border.right);
    const auto ys = SliceStops(rect.y, rect.height, border.bottom, border.top);
    const auto us = SliceStops(0, 1, border.left / size.x, border.right / size.x);
    const auto vs = SliceStops(0, 1, border.bottom / size.y, border.top / size.y);
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect cell = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (cell.Empty()) continue;
            DrawRect(texture, cell, color,
                     Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void Canvas::DrawMesh(const Texture* texture, const Mesh& mesh, Color color) {
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        vertices.push_back({mesh.vertices[i], i < mesh.uv.size() ? mesh.uv[i] : Vec2(0),
                            i < mesh.colors.size() ? mesh.colors[i] * color : color});
    }
    DrawTriangles(texture, vertices, mesh.triangles);
}

void Canvas::Project(std::span<const Vertex> vertices) {
    // Every vertex of the game comes through here, so only the two rows that reach the screen are worked out.
    const Vec4 &x = state_.localToScreen[0], &y = state_.localToScreen[1], &z = state_.localToScreen[2];
    const Vec4& origin = state_.localToScreen[3];
    projected_.clear();
    for (const auto& [p, uv, color] : vertices) {
        projected_.push_back(
            {{x.x * p.x + y.x * p.y + z.x * p.z + origin.x, x.y * p.x + y.y * p.y + z.y * p.z + origin.y, 0},
             uv + state_.look.uvOffset,
             Premultiplied(color, state_.look, state_.opacity)});
    }
}

void Canvas::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    constexpr Rect kOneCopy{-kUvSlack, -kUvSlack, 1 + 2 * kUvSlack, 1 + 2 * kUvSlack};
    const Extent area(a, b, c, &Vertex::position);
    if (!area.Overlaps(state_.clip)) return;
    const Extent uv(a, b, c, &Vertex::uv);
    if (area.Within(state_.clip) && uv.Within(kOneCopy)) {
        AddPolygon(std::array{a, b, c});
        return;
    }
    const Polygon clipped = CutToRect({a, b, c}, &Vertex::position, state_.clip);
    if (uv.Within(kOneCopy)) {
        AddPolygon(clipped);
        return;
    }
    for (const Polygon& piece : CutIntoRepeats(clipped, uv)) AddPolygon(piece);
}

void Canvas::AddPolygon(std::span<const Vertex> corners) {
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const size_t corner : {size_t{0}, i - 1, i}) {
            const auto& [position, uv, color] = corners[corner];
            list_.vertices.push_back(
                {{position.x, position.y},
                 {Clamp01(uv.x), Clamp01(uv.y)},
                 {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)}});
        }
    }
}

// A vertex colour can only darken a texture, so the surplus light is added by drawing the triangles again.
void Canvas::Brighten(size_t firstVertex) {
    const float surplus = Clamp01(state_.look.brightness - 1) / 255;
    const size_t end = list_.vertices.size();
    for (size_t i = firstVertex; i < end; ++i) {
        ScreenVertex glow = list_.vertices[i];
        for (std::uint8_t& channel : glow.color) channel = ChannelByte(static_cast<float>(channel) * surplus);
        glow.color.back() = 0;
        list_.vertices.push_back(glow);
    }
}

void Canvas::ExtendRuns(const Texture& texture, float drawnScale, size_t vertexCount) {
    DrawList::Run* last = list_.runs.empty() ? nullptr : &list_.runs.back();
    if (last && last->texture == &texture && last->gray == state_.look.gray &&
        last->drawnScale == drawnScale) {
        last->vertexCount += vertexCount;
    } else {
        list_.runs.push_back({&texture, state_.look.gray, drawnScale, vertexCount});
    }
}

}  // namespace engine
