#pragma once

#include <SDL_surface.h>

#include <string>

#include "engine/Owned.h"
#include "engine/render/Texture.h"

namespace engine {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Empty when there is no surface.
Bitmap ToBitmap(const Surface& surface);

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
