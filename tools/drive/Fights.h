#pragma once

// The commands that measure the campaign: a story battle fought to its result by one of a few fixed players,
// and a player's growth between battles. Each throws std::runtime_error when it cannot go on.
namespace drive {

class VirtualGame;
class Words;

void DoFight(VirtualGame& game, Words& words);
void DoGrow(VirtualGame& game, Words& words);
void DoBuy(VirtualGame& game, Words& words);

}  // namespace drive
