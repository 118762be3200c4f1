#pragma once

#include <vector>

#include "engine/display/Atlas.h"
#include "engine/display/Letterbox.h"

namespace engine {

struct DrawList;

// Sends a frame's triangles to the graphics device, in one call for each stretch that uses one atlas page.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_(renderer), atlas_(renderer) {}

    // Gives the number of draw calls.
    int Paint(const DrawList& frame, const Letterbox& letterbox);

    // For when the device has lost its textures.
    void ForgetTextures() { atlas_.Clear(); }

private:
    void FollowWindowScale(float scale);
    void PaintBackground(Color color, const Rect& area);
    void Flush();

    SDL_Renderer& renderer_;
    Atlas atlas_;
    float rasterScale_ = 0;
    float lastScale_ = 0;
    int steadyFrames_ = 0;
    SDL_Texture* batchPage_ = nullptr;
    std::vector<SDL_Vertex> batch_;
    std::vector<Atlas::Key> wanted_;  // For each run of the frame.
    int drawCalls_ = 0;
};

}  // namespace engine
