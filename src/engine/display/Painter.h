#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/display/Atlas.h"
#include "engine/display/Letterbox.h"

namespace engine {

struct DrawList;
struct ScreenVertex;

// Sends a frame's triangles to the graphics device, in one call for each stretch that uses one atlas page. A
// frame may be sent in parts while it is being made, so that the device draws one part while the next is
// made.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    // Begin, then PaintAdded as often as the frame grows, then Finish.
    void Begin(const Letterbox& letterbox);
    // Sends what the frame has gained since the last call and sets the device drawing it. Triangles once sent
    // stay, so the frame must only grow until it is finished.
    void PaintAdded(const DrawList& frame);
    // Sends the rest and gives the frame's number of draw calls.
    int Finish(const DrawList& frame);
    int Paint(const DrawList& frame, const Letterbox& letterbox);

    // For when the device has lost its textures.
    void ForgetTextures() { atlas_.Clear(); }

private:
    void FollowWindowScale(float scale);
    void PaintBackground(Color color, const Rect& area);
    void Flush();
    void Submit();

    SDL_Renderer& renderer_;
    void (*flushDevice_)();
    Atlas atlas_;
    float rasterScale_ = 0;
    float lastScale_ = 0;
    int steadyFrames_ = 0;
    std::optional<Letterbox> letterbox_;  // Of the frame being sent.
    bool backgroundPainted_ = false;
    size_t paintedVertices_ = 0;
    SDL_Texture* batchPage_ = nullptr;
    std::vector<SDL_Vertex> batch_;
    std::vector<Atlas::Key> wanted_;                       // For each new run, or new end of a run.
    std::vector<std::span<const ScreenVertex>> newParts_;  // Their vertices.
    bool unsubmitted_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
