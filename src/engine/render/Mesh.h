#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class Fields;

// Triangles in an object's own space.
struct Mesh {
    // A rectangle about the origin that shows the whole texture.
    static Mesh Quad(Vec2 size = {1, 1});

    void Describe(Fields& fields);

    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;        // One to a vertex, or none.
    std::vector<Color> colors;   // One to a vertex, or none for white.
    std::vector<int> triangles;  // Three vertex numbers each.
};

}  // namespace engine
