#pragma once

#include <string>

#include "data/records/item/DropTableInfo.h"

namespace Tavrin {

class LevelInfo;

// What a won battle has put into the save.
struct BattleRewards {
    // Rolls the level's drop and gives it, with the level's gold and experience, in one transaction. A new
    // card comes without its screen, which the battle shows after its closing lines.
    static BattleRewards Grant(const LevelInfo& level);

    // The card that the drop brought, when the player did not own it yet.
    std::string newCard;

    // Each is given once, whatever its count.
    DropTableInfo::Counts treasures;
    // With the extra pieces that the player's treasures bring.
    DropTableInfo::Counts exclusives;
    DropTableInfo::Counts items;
};

}  // namespace Tavrin
