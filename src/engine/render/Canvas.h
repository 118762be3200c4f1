#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;
struct DrawList;
struct Mesh;

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

// What is done to the colour of the triangles drawn.
struct Look {
    Color tint;
    float brightness = 1;  // Up to 2.
    bool gray = false;
    bool additive = false;
    Vec2 uvOffset{0, 0};
};

// What renderers draw on: it takes triangles in an object's own space, and puts them on the screen in the
// order given. No change of transform, look or clip costs a draw call, and nor does a change between small
// textures. A null texture is plain white, and triangles show from both sides.
class Canvas {
    struct State {
        Mat4 localToScreen{1};
        Look look;
        float opacity = 1;
        Rect clip;
    };

public:
    // Puts transform, look, opacity and clip back at the end of a block.
    class Saved {
    public:
        explicit Saved(Canvas& canvas) : canvas_(canvas), state_(canvas.state_) {}
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() { canvas_.state_ = state_; }

    private:
        Canvas& canvas_;
        State state_;
    };

    Canvas(DrawList& list, const Mat4& worldToScreen, Vec2 screenSize);

    void SetTransform(const Mat4& localToWorld);
    // Goes on into a space inside the current one.
    void ApplyTransform(const Mat4& innerToLocal);
    void SetLook(const Look& look) { state_.look = look; }
    const Look& CurrentLook() const { return state_.look; }

    // These narrow what is in force, whatever transform and look are set afterwards.
    void Fade(float opacity) { state_.opacity *= opacity; }
    // To the upright box around a rectangle of the current transform's space.
    void ClipTo(const Rect& rect);
    void ClipToScreenRect(const Rect& rect) { state_.clip = state_.clip.Intersection(rect); }

    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // The corners in order around the quad.
    void DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void DrawRect(const Texture* texture, const Rect& rect, Color color = kWhite,
                  const Rect& uv = {0, 0, 1, 1});
    // Stretches the texture over the rectangle, apart from its slice border.
    void DrawSliced(const Texture* texture, const Rect& rect, Color color = kWhite);
    void DrawMesh(const Texture* texture, const Mesh& mesh, Color color = kWhite);

private:
    void Project(std::span<const Vertex> vertices);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddPolygon(std::span<const Vertex> corners);
    void Brighten(size_t firstVertex);
    void ExtendRuns(const Texture& texture, float drawnScale, size_t vertexCount);

    DrawList& list_;
    Mat4 worldToScreen_;
    State state_;
    std::vector<Vertex> projected_;
};

}  // namespace engine
