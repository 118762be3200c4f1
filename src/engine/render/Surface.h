#pragma once

#include <SDL_surface.h>

#include "engine/Owned.h"
#include "engine/render/Texture.h"

namespace engine {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Empty when there is no surface.
Bitmap ToBitmap(const Surface& surface);

// Borrows the pixels, for SDL to read.
Surface ViewAsSurface(const Bitmap& bitmap);

}  // namespace engine
