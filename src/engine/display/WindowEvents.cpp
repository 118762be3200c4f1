/*
 * Sorts SDL events into those the game reads later and those that act at once. Pointer, wheel, key
 * and text events are posted to Input's queue, where they wait for Input::BeginFrame; quit, focus
 * and pause go straight to Application or the scene. Pointer positions pass through a Letterbox
 * into logical screen positions before they are posted. The finger numbers and the pause flag are
 * the only state kept between events.
 */
#include "engine/display/WindowEvents.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Action = PointerEvent::Action;

// SDL sets a high bit in the codes of keys that have no character, so arrows and the like lie far
// above SDLK_DELETE and need their own cases. The code for x, 120, becomes Key{'x'}, while F1
// becomes None.
Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Escape;
        // SDL's codes and ours are both ASCII up to here.
        default: return code <= SDLK_DELETE ? Key{code} : Key::None;
    }
}

bool Repeats(Key key) {
    // The range relies on Left, Right, Up and Down standing together in Key. Home and End lie past
    // it and do not repeat.
    return key == Key::Backspace || key == Key::Delete || (key >= Key::Left && key <= Key::Down);
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, Vec2 windowSize) {
    // Built from the size in window units, to match SDL's mouse positions, not from the pixel size
    // used for drawing.
    const Letterbox letterbox(windowSize, Screen::Size());
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
        case SDL_MOUSEMOTION:
            return Input::Post(
                PointerEvent{Action::Move, letterbox.ToScreen({event.motion.x, event.motion.y})});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button, letterbox);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide
            // is 400, which the letterbox can then convert like a mouse position.
            return HandleFinger(event.tfinger,
                                letterbox.ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize));
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Scene::Get().NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Scene::Get().NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this ends the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        default: return;
    }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    // Holding D posts one press, while holding Left posts one for each repeat. Keys without a Key
    // value are dropped here.
    if (key != Key::None && (!event.repeat || Repeats(key)))
        Input::Post(KeyEvent{key, event.type == SDL_KEYDOWN});
}

void WindowEvents::HandleButton(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
    // MouseButton has only two values, so other buttons are ignored. The event keeps the default
    // finger 0, which stands for the mouse.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    Input::Post(PointerEvent{
        .action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release,
        .position = letterbox.ToScreen({event.x, event.y}),
        .button = event.button == SDL_BUTTON_LEFT ? MouseButton::Primary : MouseButton::Secondary});
}

// A finger takes the lowest free number, so the first one down is the mouse.
void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event, Vec2 position) {
    if (event.type == SDL_FINGERDOWN) {
        int number = 0;
        // With 0 and 1 down, lifting 0 frees that number, and the next finger takes 0 again, not
        // 2.
        while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second == number; }))
            ++number;
        fingers_[event.fingerId] = number;
        Input::Post(PointerEvent{Action::Press, position, number});
        return;
    }
    const auto finger = fingers_.find(event.fingerId);
    // A move or lift of a finger whose press was not seen is ignored, since it has no number to
    // post under.
    if (finger == fingers_.end()) return;
    const bool lifted = event.type == SDL_FINGERUP;
    Input::Post(PointerEvent{lifted ? Action::Release : Action::Move, position, finger->second});
    // Erased last, because the event above still reads the number through the iterator.
    if (lifted) fingers_.erase(finger);
}

void WindowEvents::SetPaused(bool paused) {
    // Notifies only on a change, so a maximise while running is silent. The flag is already
    // updated when the scene hears of it, so Paused agrees with the notice.
    if (std::exchange(paused_, paused) != paused) Scene::Get().NotifyPause(paused);
}

}  // namespace engine
