/*
 * Buffers posted events and turns them into a snapshot that holds for one frame. Post only appends
 * to the queue; BeginFrame clears what lasted a single frame, then applies events in order until
 * one of them ends the frame. The static getters read the resulting state, so their answers change
 * only at the next BeginFrame. Events left over wait in the queue for later frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <vector>

#include "base/FirstUse.h"

namespace engine {
namespace {

// The two edge flags last one frame; held carries over.
struct Button {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

class InputState {
public:
    void BeginFrame() {
        ForgetLastFrame();
        while (!queue.empty()) {
            const InputEvent event = std::move(queue.front());
            queue.pop_front();
            std::visit([this](const auto& kind) { Apply(kind); }, event);
            // Checked after applying, so the event that ends the frame is part of it. From a queue
            // of move, press, release, one frame takes the move and the press, and the next takes
            // the release.
            if (EndsFrame(event)) break;
        }
    }

    Button& ButtonOf(MouseButton button) { return buttons[static_cast<size_t>(button)]; }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    // Indexed by the value of MouseButton, so a new button there needs a larger array here.
    std::array<Button, 2> buttons;
    Vec2 mousePosition{0, 0};
    Vec2 mouseDelta{0, 0};
    float wheel = 0;
    std::set<Key> heldKeys;
    Key pressedKey = Key::None;
    std::string typedText;

private:
    // A key press ends the frame too, because pressedKey holds one key and a second press would
    // overwrite the first. Key releases, wheel turns and text do not, so any number of them can
    // share a frame.
    static bool EndsFrame(const InputEvent& event) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            return pointer->action != PointerEvent::Action::Move;
        const auto* key = std::get_if<KeyEvent>(&event);
        return key && key->down;
    }

    void ForgetLastFrame() {
        // Ended touches stay listed through the frame of their release and are dropped here,
        // before the same finger can press again.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        // Leaving out the last member resets the delta to zero.
        for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
        for (Button& button : buttons) button = {.held = button.held};
        mouseDelta = {0, 0};
        wheel = 0;
        pressedKey = Key::None;
        typedText.clear();
    }

    void Apply(const PointerEvent& event) {
        if (event.finger == 0) ApplyToMouse(event);
        // Moves the touch before its phase is settled below, so a release at a new place ends as
        // Ended, not Moved, and still carries its delta.
        MoveTouch(event);
        // The secondary button moves the mouse and any touch of finger 0 but neither starts nor
        // ends one.
        if (event.button != MouseButton::Primary) return;
        Touch* touch = TouchOf(event.finger);
        // A second press of a finger already down adds no second touch, and a release without a
        // touch does nothing.
        if (event.action == PointerEvent::Action::Press && !touch) {
            touches.push_back({event.finger, TouchPhase::Began, event.position});
        } else if (event.action == PointerEvent::Action::Release && touch) {
            touch->phase = TouchPhase::Ended;
        }
    }

    void ApplyToMouse(const PointerEvent& event) {
        mouseDelta += event.position - mousePosition;
        mousePosition = event.position;
        if (event.action == PointerEvent::Action::Move) return;
        Button& button = ButtonOf(event.button);
        const bool held = event.action == PointerEvent::Action::Press;
        // The right side is worked out from the old held flag before it is overwritten. A press
        // while already held therefore gives no new wentDown.
        button = {.held = held, .wentDown = held && !button.held, .wentUp = !held && button.held};
    }

    void MoveTouch(const PointerEvent& event) {
        Touch* touch = TouchOf(event.finger);
        if (!touch || touch->position == event.position) return;
        // Adds up over the frame: moves from 10 to 14 to 20 leave a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // This cannot hide Began, since a press ends its frame and the next one starts by setting
        // the phase to Stationary.
        touch->phase = TouchPhase::Moved;
    }

    void Apply(const WheelEvent& event) { wheel += event.notches; }
    void Apply(const TextEvent& event) { typedText += event.text; }

    void Apply(const KeyEvent& event) {
        if (event.down) {
            heldKeys.insert(event.key);
            // Set even when the key is already held, which is how repeats reach KeyWentDown.
            // Releasing a key leaves it alone.
            pressedKey = event.key;
        } else {
            heldKeys.erase(event.key);
        }
    }

    // The pointer goes into the vector, so it holds only until a touch is added or erased.
    Touch* TouchOf(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }
};

InputState& State() {
    return base::FirstUse<InputState>();
}

float EitherHeld(Key arrow, char letter) {
    return Input::KeyHeld(arrow) || Input::KeyHeld(Key{letter}) ? 1 : 0;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    // A view of the live list, so it must not be kept past the next BeginFrame.
    return State().touches;
}

Vec2 Input::MousePosition() {
    return State().mousePosition;
}

Vec2 Input::MouseDelta() {
    return State().mouseDelta;
}

bool Input::MouseHeld(MouseButton button) {
    return State().ButtonOf(button).held;
}

bool Input::MouseWentDown(MouseButton button) {
    return State().ButtonOf(button).wentDown;
}

bool Input::MouseWentUp(MouseButton button) {
    return State().ButtonOf(button).wentUp;
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::KeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool Input::KeyWentDown(Key key) {
    // None is also the value of pressedKey when nothing was pressed, so asking for it must not
    // match.
    return key != Key::None && State().pressedKey == key;
}

Vec2 Input::DirectionAxes() {
    // Opposite keys cancel out, so Left with D gives 0, while Right with D still gives 1.
    return {EitherHeld(Key::Right, 'd') - EitherHeld(Key::Left, 'a'),
            EitherHeld(Key::Up, 'w') - EitherHeld(Key::Down, 's')};
}

const std::string& Input::TypedText() {
    return State().typedText;
}

void Input::Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    State().BeginFrame();
}

}  // namespace engine
