#pragma once

#include <string>

// How long the player has held out in an endless battle.
namespace Tavrin::EndlessClock {

bool IsEndless();
int Seconds();
// In minutes and seconds, in the player's language.
std::string Text();

}  // namespace Tavrin::EndlessClock
