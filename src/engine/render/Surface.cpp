/*
 * Moves pictures between SDL surfaces and bitmaps of RGBA bytes. ToBitmap copies the pixels, while
 * ViewAsSurface lends the bitmap's own, so the bitmap must outlive that surface and keep its bytes
 * where they are.
 */
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

Bitmap ToBitmap(const Surface& surface) {
    if (!surface) return {};
    const Surface converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    Bitmap bitmap(converted->w, converted->h);
    // SDL is given both pitches because the surface may pad its rows, which one plain copy would
    // carry along.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels,
                      converted->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.Pitch());
    return bitmap;
}

Surface ViewAsSurface(const Bitmap& bitmap) {
    void* pixels = const_cast<std::uint8_t*>(bitmap.bytes.data());
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 0, bitmap.Pitch(),
                                                      SDL_PIXELFORMAT_RGBA32));
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface surface = ViewAsSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine
