/*
 * Answers what a drop table can give and what it does give. The preview only reads the table's
 * ranges, whereas both forms of RealDrop roll, so their results can differ from call to call.
 */
#include "data/records/item/DropTableInfo.h"

#include "battle/units/loot/DropTable.h"

namespace Tavrin {
namespace {

DropTableInfo::Counts UpperBounds(const DropTable::Ranges& ranges) {
    DropTableInfo::Counts bounds;
    for (const auto& [name, range] : ranges) {
        // A bound below 1 leaves nothing to show, so such entries are left out, as are those
        // without a name.
        if (!name.empty() && range.second >= 1) bounds.emplace(name, range.second);
    }
    return bounds;
}

}  // namespace

void DropTableInfo::DropTableParseItems(const std::string& name, Counts& items, Counts& treasures,
                                        Counts& exclusives) {
    const DropTable table(name);
    items = UpperBounds(table.Item100RateDict);
    treasures = UpperBounds(table.TreasureDict);
    exclusives = UpperBounds(table.ExclusiveDict);
}

DropTable DropTableInfo::RealDrop(const std::string& name, Counts& items, Counts& treasures,
                                  Counts& exclusives) {
    // One object makes all three rolls and is then returned.
    DropTable table(name);
    items = table.doDropItem();
    treasures = table.doDropTreasure();
    exclusives = table.doDropExclusive();
    return table;
}

DropTableInfo::Counts DropTableInfo::RealDrop(const std::string& first, const std::string& second) {
    Counts rolled = DropTable(first).doDropItem();
    // A name in both rolls is summed: 2 and 3 give 5.
    for (const auto& [name, count] : DropTable(second).doDropItem()) rolled[name] += count;
    return rolled;
}

}  // namespace Tavrin
