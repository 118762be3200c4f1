#pragma once

#include "data/records/item/DropTableInfo.h"

namespace Tavrin {

class LevelInfo;

// What a won battle has put into the save.
struct BattleRewards {
    // Rolls the level's drop and gives it, with the level's gold and experience, in one transaction.
    static BattleRewards Grant(const LevelInfo& level);

    // Each is given once, whatever its count.
    DropTableInfo::Counts treasures;
    // With the extra pieces that the player's treasures bring.
    DropTableInfo::Counts exclusives;
    DropTableInfo::Counts items;
};

}  // namespace Tavrin
