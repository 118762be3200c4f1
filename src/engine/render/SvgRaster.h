#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Draws the SVG in `text`, whose own size is `size`, `width` pixels wide. Empty when it cannot be drawn.
// A backdrop is drawn in bands on several threads, so that its screen opens without a pause.
Bitmap RasteriseSvg(const std::string& text, Vec2 size, int width);

}  // namespace engine
