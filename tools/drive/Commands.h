#pragma once

#include <string>
#include <vector>

#include "drive/Script.h"

namespace drive {

class VirtualGame;

// Runs the lines in order. When the game quits itself, the script goes on from its next `restart`, or ends.
// Throws std::runtime_error, naming the line, at the first command that does not hold.
void RunScript(VirtualGame& game, const std::vector<Line>& lines);

// One line about each command.
std::string CommandHelp();

}  // namespace drive
