/*
 * Makes rectangular meshes and names a mesh's four arrays as fields.
 */
#include "engine/render/Mesh.h"

#include "engine/resources/Fields.h"

namespace engine {

Mesh Mesh::Quad(Vec2 size) {
    const Vec2 half = size * 0.5f;
    // Corners run anticlockwise from the bottom left, and both triangles use the diagonal from 0
    // to 2.
    return {
        .vertices = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}},
        .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .triangles = {0, 1, 2, 0, 2, 3}};
}

void Mesh::Describe(Fields& fields) {
    fields("vertices", vertices);
    fields("uv", uv);
    fields("colors", colors);
    fields("triangles", triangles);
}

}  // namespace engine
