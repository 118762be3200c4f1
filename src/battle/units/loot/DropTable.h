#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/OrderedMap.h"

namespace Tavrin {

class DropTableInfo;

// What one row of the drop tables can give, and the rolls for it. Every roll draws anew.
class DropTable {
public:
    using Counts = base::OrderedMap<std::string, int>;
    // The least count, and the bound that a count stays below unless the two are equal.
    using Ranges = base::OrderedMap<std::string, std::pair<int, int>>;
    // Out of 10000.
    using Rates = base::OrderedMap<std::string, int>;

    // An empty or unknown name gives an empty table. Exclusives named only by quality are picked here.
    explicit DropTable(const std::string& name);

    // The chance items that came up, then every item that always drops.
    Counts doDropItem() const;
    // Never one that the player owns.
    Counts doDropTreasure() const;
    Counts doDropExclusive() const;
    // The number of kinds that the table can give, the hero apart.
    int Count() const;

    Ranges ItemDict;
    Ranges Item100RateDict;
    Ranges TreasureDict;
    Ranges ExclusiveDict;
    Rates ItemRateDict;
    Rates TreasureRateDict;
    Rates ExclusiveRateDict;
    int Exp = 0;
    int Energy = 0;
    std::string Hero;
    std::shared_ptr<DropTableInfo> info;

private:
    void PickExclusiveSet();
    void RemoveUnusableExclusives();
};

}  // namespace Tavrin
