#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/Owned.h"

namespace engine {

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using SdlRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using SdlCursor = Owned<SDL_Cursor, SDL_FreeCursor>;

// Passes on what SDL made, or throws with SDL's reason.
template <class T>
T* Require(T* made, const std::string& what) {
    if (!made) throw std::runtime_error("Cannot create " + what + ": " + SDL_GetError());
    return made;
}

// Drawing only queues work for the device. Reading a pixel back waits until all of it is done.
inline void AwaitDrawing(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace engine
