#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

// Owns a handle of a C library: Owned<SDL_Window, SDL_DestroyWindow>.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
