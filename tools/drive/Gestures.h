#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/input/Key.h"

namespace drive {

class VirtualGame;

// What a player's hands do, as the same events that a window would send. Each lets the game see all of it
// before it returns.
void Click(VirtualGame& game, engine::Vec2 point, float heldSeconds = 0);
void Drag(VirtualGame& game, engine::Vec2 from, engine::Vec2 to);
void TurnWheel(VirtualGame& game, engine::Vec2 point, float notches);
void Type(VirtualGame& game, const std::string& text);
void PressKey(VirtualGame& game, engine::Key key);

}  // namespace drive
