#pragma once

#include "engine/Math.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace Tavrin {

// Draws straight lines for debugging. The points are in the world of the canvas's camera.
class GUIHelper {
public:
    using Vec2 = engine::Vec2;

    static void DrawLine(engine::Canvas& canvas, Vec2 start, Vec2 end, engine::Color color,
                         int thickness = 1);
    // The texture repeats at its own size.
    static void DrawLine(engine::Canvas& canvas, Vec2 start, Vec2 end, const engine::Texture& texture,
                         int thickness = 1);
    static void DrawLineStretched(engine::Canvas& canvas, Vec2 start, Vec2 end,
                                  const engine::Texture& texture, int thickness);
};

}  // namespace Tavrin
