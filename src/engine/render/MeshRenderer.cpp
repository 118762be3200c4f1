/*
 * Draws either the held mesh or, when drawShape is set, whatever that delegate draws.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("quad", quadSize_);
}

void MeshRenderer::OnWake() {
    // A mesh that already has vertices wins over the quad size, and a zero size leaves the mesh
    // empty.
    if (mesh.vertices.empty() && quadSize_ != Vec2(0)) mesh = Mesh::Quad(quadSize_);
}

void MeshRenderer::Draw(Canvas& canvas) {
    if (drawShape) {
        drawShape(canvas);
    } else {
        canvas.DrawMesh(SharedMaterial()->texture, mesh);
    }
}

}  // namespace engine
