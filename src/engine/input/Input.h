#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class MouseButton { Primary, Secondary };

// A finger on the screen. The mouse with its primary button held is finger 0, and finger 0 is the mouse.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};
};

struct PointerEvent {
    enum class Action { Move, Press, Release };

    Action action = Action::Move;
    Vec2 position{};
    int finger = 0;
    MouseButton button = MouseButton::Primary;
};

struct WheelEvent {
    float notches = 0;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

// What the player does, as of this frame. Positions are logical screen pixels from the bottom left.
class Input {
public:
    // A touch is still listed in the frame of its release.
    static std::span<const Touch> Touches();

    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    static bool MouseHeld(MouseButton button = MouseButton::Primary);
    static bool MouseWentDown(MouseButton button = MouseButton::Primary);
    static bool MouseWentUp(MouseButton button = MouseButton::Primary);
    // Notches; positive is away from the player.
    static float Wheel();

    static bool KeyHeld(Key key);
    // Also true for each repeat of a held Backspace, Delete or arrow key.
    static bool KeyWentDown(Key key);
    // -1, 0 or 1 on each axis, from the arrow keys and W, A, S, D.
    static Vec2 DirectionAxes();

    // The UTF-8 text typed since the last frame.
    static const std::string& TypedText();

    // Queues an event from the window, a script or a test.
    static void Post(InputEvent event);

    // The scene calls this to take the frame's events from the queue. A frame sees at most one press or
    // release, so that however quick a click is, each half of it is seen, at the place where it happened.
    static void BeginFrame();
};

}  // namespace engine
