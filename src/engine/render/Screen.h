#pragma once

#include "engine/Math.h"

namespace engine {

// The logical screen that the game lays itself out on. The window shows it whole, scaled and letterboxed.
class Screen {
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 720;

    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }

    // Changes the logical screen only: the window stays as the player has it.
    static void SetResolution(int width, int height);
};

}  // namespace engine
