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

}  // namespace engine
