#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Draws one sprite in the world.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    std::string sprite;  // Empty draws nothing.
    Color color;
    float pixelsPerUnit = 100;
    Vec2 size{0, 0};  // When given, it takes the place of the sprite's size over pixelsPerUnit.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

protected:
    void Draw(Canvas& canvas) override;

private:
    Rect BoundsOf(const Texture& texture) const;
};

}  // namespace engine
