#pragma once

// The commands that prepare and inspect the signed-in player's save, so that a script need not earn
// everything that it wants to try. Each throws std::runtime_error when it does not hold.
namespace drive {

class VirtualGame;
class Words;

void DoGive(VirtualGame& game, Words& words);
void DoRecruit(VirtualGame& game, Words& words);
void DoStock(VirtualGame& game, Words& words);
void DoCard(VirtualGame& game, Words& words);
void DoWin(VirtualGame& game, Words& words);
void DoSaved(VirtualGame& game, Words& words);
// Writes the file until its disk is full, or has only so much room left, as another program might while the
// game runs.
void DoFill(VirtualGame& game, Words& words);

}  // namespace drive
