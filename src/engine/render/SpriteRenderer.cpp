/*
 * Draws a named sprite as one tinted rectangle placed about its pivot. Draw looks the texture up
 * by name on each call, gets the rectangle from BoundsOf and turns the picture round through its
 * texture coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Asset("sprite", sprite, "sprite");
    fields("color", color);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("size", size);
    fields("pivot", pivot);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

void SpriteRenderer::Draw(Canvas& canvas) {
    const Texture* texture = Art::FindSprite(sprite);
    if (!texture) return;
    // A flipped axis starts at 1 and runs back by 1.
    const Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    canvas.DrawRect(texture, BoundsOf(*texture), color, uv);
}

// A flip mirrors about the pivot.
Rect SpriteRenderer::BoundsOf(const Texture& texture) const {
    // A texture 200 wide at 100 per unit is 2 wide, from -1 to 1 about a pivot of 0.5.
    const Vec2 extent = size != Vec2(0) ? size : texture.Size() / pixelsPerUnit;
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    return Rect::FromCorners(-pivot * extent * mirror, (1.0f - pivot) * extent * mirror);
}

}  // namespace engine
