/*
 * Owns the desktop or offscreen window and takes each frame from events to pixels. Both factories
 * start an SDL video driver, build Parts on the heap and pass them to the private constructor,
 * which records the new window in a shared slot that CaptureScene reads. A frame then runs through
 * PumpEvents, a draw call, and Present or Capture. Capture belongs before Present, because SDL
 * leaves the back buffer undefined once it has been presented.
 */
#include "engine/display/Window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/FirstUse.h"
#include "engine/display/Painter.h"
#include "engine/display/WindowEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "There is no display to open a window on: start the game from a desktop session.";
constexpr float kIconSide = 128;
constexpr float kMostOfDesktop = 0.9f;
constexpr float kLeastOfDesktop = 0.6f;
constexpr int kSmallestWindowDivisor = 4;

// Holds SDL's video subsystem open on one of the listed drivers.
class Video {
public:
    // SDL reads the driver list while video starts, so the hints come before SDL_InitSubSystem.
    // Override priority makes the list win over an SDL_VIDEODRIVER variable, which a plain
    // SDL_SetHint would not.
    explicit Video(const char* drivers) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
        // Otherwise SDL would also send a mouse event for a touch, and finger 0, which already
        // acts as the mouse, would be heard twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
    }
    // SDL counts the starts of a subsystem, so a copy would quit it once too often.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing.
const char* DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    // SDL tries the drivers in the order listed, so Wayland is used where X11 cannot start.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error(kNoDisplay);
}

// The logical size, unless that would not fit the desktop or would be lost on it.
Vec2 FirstWindowSize() {
    SDL_Rect desktop{};
    // The usable bounds of the first display leave out bars and docks. If SDL cannot tell them,
    // the logical size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const float filling = Letterbox({desktop.w, desktop.h}, Screen::Size()).Scale();
    // A filling of 0.8 gives a scale of 0.72, and 1.5 gives 0.9, which is raised to 1. A filling
    // of 3 gives 1.8, so the window grows past the logical size only on a large desktop.
    const float scale = filling < 1 ? filling * kMostOfDesktop : std::max(1.0f, filling * kLeastOfDesktop);
    return Screen::Size() * scale;
}

// SDL's software renderer lacks the blend mode that all drawing uses.
SdlRenderer CreateRenderer(SDL_Window& window) {
    return SdlRenderer(
        Require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "an OpenGL renderer"));
}

// Looks glGetString up at run time, so nothing has to link to OpenGL. It needs a current context,
// which is why the constructor calls it after the renderer is made; a missing function or a null
// answer becomes an empty string.
GraphicsInfo DescribeGraphics() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto text = [&](GLenum name) -> std::string {
        const GLubyte* value = getString ? getString(name) : nullptr;
        return value ? reinterpret_cast<const char*>(value) : "";
    };
    return {.name = text(GL_RENDERER), .vendor = text(GL_VENDOR), .version = text(GL_VERSION)};
}

Window*& OpenWindow() {
    return base::FirstUse<Window*>();
}

}  // namespace

// Members are built in the order they are declared and destroyed in reverse, so the cursor,
// painter, renderer and window are gone before Video quits. If a later part throws, those already
// built are released the same way.
struct Window::Parts {
    Parts(std::unique_ptr<Video> opened, const std::string& title, Vec2 size, Uint32 flags)
        : video(std::move(opened)),
          window(Require(
              SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL),
              "a window")),
          renderer(CreateRenderer(*window)),
          painter(*renderer) {}

    // Counts device pixels, which on a high-density display outnumber the window units that
    // PumpEvents passes on for pointer positions.
    glm::ivec2 PixelSize() const {
        glm::ivec2 size{};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    Letterbox ScreenInWindow() const { return Letterbox(PixelSize(), Screen::Size()); }

    std::unique_ptr<Video> video;
    SdlWindow window;
    SdlRenderer renderer;
    Painter painter;
    WindowEvents events;
    // Does not go through Require, so a missing cursor does not stop the window from opening.
    SdlCursor busyCursor{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW)};
    bool showsBusy = false;
};

Window Window::OnDesktop(const std::string& title) {
    // Video must be running before FirstWindowSize asks for the desktop's bounds.
    auto video = std::make_unique<Video>(DesktopDrivers());
    auto parts = std::make_unique<Parts>(std::move(video), title, FirstWindowSize(),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(parts->window.get(), Screen::Width() / kSmallestWindowDivisor,
                             Screen::Height() / kSmallestWindowDivisor);
    return Window(std::move(parts));
}

Window Window::Offscreen(int width, int height) {
    // With no event loop to hear of it, an interrupt must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window(std::make_unique<Parts>(std::make_unique<Video>("offscreen"), "", Vec2(width, height),
                                          SDL_WINDOW_HIDDEN));
}

// An empty result means either that there was no display or that the box was shown and closed. SDL
// allows this call before it is initialised, so no Window is needed.
std::optional<std::string> Window::ShowError(const std::string& title, const std::string& message) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return std::nullopt;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) {
        return std::nullopt;
    }
    return SDL_GetError();
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    Device::SetGraphics(DescribeGraphics());
    OpenWindow() = this;
}

// The slot must follow the move. The window moved from no longer matches it, so its destructor
// leaves the slot alone.
Window::Window(Window&& other) noexcept : parts_(std::move(other.parts_)) {
    OpenWindow() = this;
}

Window::~Window() {
    // Looks for the slot without relying on its being there, and clears it only if it still names
    // this window.
    Window** open = base::ExistingInstance<Window*>();
    if (open && *open == this) *open = nullptr;
}

void Window::SetIcon(const Texture& icon) {
    // The scale brings the icon to 128 pixels wide: a texture 512 wide gets 0.25. SDL keeps its
    // own copy of the icon, so the bitmap may go when this returns.
    const Bitmap bitmap = icon.Rasterise(kIconSide / icon.Size().x);
    if (!bitmap.Empty()) SDL_SetWindowIcon(parts_->window.get(), ViewAsSurface(bitmap).get());
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A device reset loses what the textures held, so the painter must drop its own before the
        // next draw.
        if (event.type == SDL_RENDER_DEVICE_RESET) parts_->painter.ForgetTextures();
        glm::ivec2 size{};
        // Asked again for each event, since a resize in the same batch changes how later pointer
        // positions map.
        SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
        parts_->events.Handle(event, size);
    }
    // Stores the new state and compares it with the old one, so the cursor is set only when
    // busyness changes.
    if (std::exchange(parts_->showsBusy, Application::IsBusy()) != Application::IsBusy()) {
        SDL_SetCursor(Application::IsBusy() ? parts_->busyCursor.get() : SDL_GetDefaultCursor());
    }
}

bool Window::IsMinimised() const {
    return parts_->events.Paused();
}

int Window::DrawScene() {
    Painter& painter = parts_->painter;
    // The letterbox is worked out afresh for each draw, so a resized window needs no other
    // handling. Painting from the callback has to fall between Begin and Finish.
    painter.Begin(parts_->ScreenInWindow());
    Camera::DrawAll(frame_, [&](const DrawList& drawn) { painter.PaintAdded(drawn); });
    return painter.Finish(frame_);
}

int Window::Draw(const DrawList& frame) {
    return parts_->painter.Paint(frame, parts_->ScreenInWindow());
}

void Window::Present() {
    SDL_RenderPresent(parts_->renderer.get());
}

void Window::AwaitDrawing() {
    // The qualifier is needed: a bare name would find this member, which takes no renderer.
    engine::AwaitDrawing(*parts_->renderer);
}

Bitmap Window::CaptureScene() {
    if (!OpenWindow()) return {};
    OpenWindow()->DrawScene();
    return OpenWindow()->Capture();
}

Bitmap Window::Capture() {
    // Covers the whole output, bars included, at device resolution. A failed read throws, unlike
    // CaptureScene without a window, which gives an empty bitmap.
    const glm::ivec2 size = parts_->PixelSize();
    Bitmap bitmap(size.x, size.y);
    if (SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(),
                             bitmap.Pitch()) != 0) {
        throw std::runtime_error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    }
    return bitmap;
}

}  // namespace engine
