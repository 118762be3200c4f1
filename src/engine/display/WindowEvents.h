#pragma once

#include <SDL.h>

#include <map>

#include "engine/display/Letterbox.h"

namespace engine {

// Turns SDL's events into the engine's input and into the scene's pause, focus and quit.
class WindowEvents {
public:
    // The size is in the units of SDL's pointer positions, which a high-density display scales.
    void Handle(const SDL_Event& event, Vec2 windowSize);

    bool Paused() const { return paused_; }

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event, const Letterbox& letterbox);
    void HandleFinger(const SDL_TouchFingerEvent& event, Vec2 position);
    void SetPaused(bool paused);

    std::map<SDL_FingerID, int> fingers_;  // The engine's number for each finger that is down.
    bool paused_ = false;
};

}  // namespace engine
