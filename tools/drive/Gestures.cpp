/*
 * Turns clicks, drags, wheel turns, text and keys into engine input events. Every event goes
 * through Send, which posts it and then steps the game one frame, so no two events of a gesture
 * share a frame. If a frame throws GameQuit, the rest of the gesture is not sent.
 */
#include "drive/Gestures.h"

#include "drive/VirtualGame.h"
#include "engine/input/Input.h"

namespace drive {
namespace {

using Action = engine::PointerEvent::Action;

constexpr int kDragFrames = 12;
// A hand comes to rest before it lets go, so that a list stays where it was put.
constexpr int kRestFrames = 6;

void Send(VirtualGame& game, engine::InputEvent event) {
    engine::Input::Post(std::move(event));
    game.Step();
}

void Point(VirtualGame& game, Action action, engine::Vec2 point) {
    Send(game, engine::PointerEvent{action, point});
}

}  // namespace

void Click(VirtualGame& game, engine::Vec2 point, float heldSeconds) {
    Point(game, Action::Press, point);
    game.Wait(heldSeconds);
    Point(game, Action::Release, point);
}

void Drag(VirtualGame& game, engine::Vec2 from, engine::Vec2 to) {
    Point(game, Action::Press, from);
    // Counts from 1, so the first move already leaves the start and the last, 12/12, is at the
    // target.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Point(game, Action::Move, engine::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    game.Step(kRestFrames);
    Point(game, Action::Release, to);
}

void TurnWheel(VirtualGame& game, engine::Vec2 point, float notches) {
    // The wheel event carries no point, so the pointer has to be there first.
    Point(game, Action::Move, point);
    Send(game, engine::WheelEvent{notches});
}

void Type(VirtualGame& game, const std::string& text) {
    Send(game, engine::TextEvent{text});
}

void PressKey(VirtualGame& game, engine::Key key) {
    Send(game, engine::KeyEvent{key, true});
    Send(game, engine::KeyEvent{key, false});
}

}  // namespace drive
