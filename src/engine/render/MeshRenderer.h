#pragma once

#include "base/Delegate.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with its material's texture.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    Mesh mesh;
    // When set it draws instead, with this renderer's order and look. A skeleton shows its pose this way.
    base::Delegate<void(Canvas&)> drawShape;

protected:
    void OnWake() override;
    void Draw(Canvas& canvas) override;

private:
    Vec2 quadSize_{0, 0};  // A template's short way to a rectangular mesh.
};

}  // namespace engine
