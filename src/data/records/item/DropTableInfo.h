#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "data/store/DataIndex.h"

namespace Tavrin {

class DropTable;

// A row of "DropTable": what a level, an award box or an achievement gives.
class DropTableInfo : public DataInfo {
public:
    using Counts = base::OrderedMap<std::string, int>;

    static DataStrIndex<DropTableInfo>& datasByName() {
        return DataStrIndex<DropTableInfo>::Shared("DropTable");
    }

    // The preview: sure items, treasures and exclusives, each with the (excluded) upper bound of its count.
    static void DropTableParseItems(const std::string& name, Counts& items, Counts& treasures,
                                    Counts& exclusives);
    // The roll. The result also carries the table's experience, energy and hero.
    static DropTable RealDrop(const std::string& name, Counts& items, Counts& treasures, Counts& exclusives);
    // The items rolled from two tables, added up.
    static Counts RealDrop(const std::string& first, const std::string& second);

    // Entries name|minimum_bound.
    const std::string& items100rate() const { return getStrVal("items100rate"); }
    const std::string& exclusiveSet() const { return getStrVal("exclusiveSet"); }
    // Entries name|minimum_bound-rate, the rate out of 10000.
    const std::string& items() const { return getStrVal("items"); }
    const std::string& treasures() const { return getStrVal("treasures"); }
    const std::string& exclusives() const { return getStrVal("exclusives"); }

    int exp() const { return getIntVal("exp"); }
    int energy() const { return getIntVal("energy"); }
    int minLevel() const { return getIntVal("minLevel"); }
    int maxLevel() const { return getIntVal("maxLevel"); }
    const std::string& hero() const { return getStrVal("hero"); }
    const std::string& spirits() const { return getStrVal("spirits"); }
    const std::string& runes() const { return getStrVal("runes"); }
    const std::string& dtName() const { return getStrVal("dtName"); }
    bool mustDrop() const { return getFlagVal("mustDrop"); }
};

}  // namespace Tavrin
