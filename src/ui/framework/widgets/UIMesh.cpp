/*
 * Draws a mesh with the image's texture and tint, and can size the widget to that texture.
 */
#include "ui/framework/widgets/UIMesh.h"

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(UIMesh);

void UIMesh::Describe(engine::Fields& fields) {
    Image::Describe(fields);
    fields("mesh", mesh);
}

void UIMesh::MakePixelPerfect() {
    if (!Texture()) return;
    // Halving before rounding up makes each side even: 101 by 64 becomes 102 by 64.
    const engine::Vec2 half = Texture()->Size() / 2.0f;
    SetSize({2 * std::ceil(half.x), 2 * std::ceil(half.y)});
}

void UIMesh::Draw(engine::Canvas& canvas) const {
    canvas.DrawMesh(Texture(), mesh, Tint());
}

}  // namespace Tavrin
