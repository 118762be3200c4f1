#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// Shows the logical screen through OpenGL or GLES, letterboxed. There is one at a time, and since it keeps
// pictures of textures, it must go before the single instances are reset.
class Window {
public:
    // These throw std::runtime_error with one line for the player.
    static Window OnDesktop(const std::string& title);
    // Needs no display.
    static Window Offscreen(int width, int height);
    // Tells the player in a box of the desktop's, for a failure that leaves no window to tell it in, and
    // returns once they close it. Does nothing where there is no display. Gives SDL's reason where the box
    // could not be shown.
    static std::optional<std::string> ShowError(const std::string& title, const std::string& message);

    Window(Window&&) noexcept;
    ~Window();

    void SetIcon(const Texture& icon);

    // Passes on what the player has done since the last call.
    void PumpEvents();
    bool IsMinimised() const;

    // Draws what the cameras see, or a frame made elsewhere, and gives the number of draw calls.
    int DrawScene();
    int Draw(const DrawList& frame);
    // One of these ends a frame.
    void Present();
    Bitmap Capture();
    // Draws the scene in the open window and reads it back. Empty when no window is open.
    static Bitmap CaptureScene();
    // Waits for the device to finish, so that a benchmark times the whole frame.
    void AwaitDrawing();

private:
    struct Parts;

    explicit Window(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
    DrawList frame_;
};

}  // namespace engine
