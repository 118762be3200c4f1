/*
 * Keeps running damage totals for each statistics type, adding to the entry with the same source
 * name or appending a new one.
 */
#include "systems/SystemStatistics.h"

#include <algorithm>

namespace Tavrin {

void SystemStatistics::AddBattleStatistics(StatisticsType type, StatisticsData entry) {
    std::vector<StatisticsData>& sums = copyStatistics[type];
    const auto sum = std::ranges::find(sums, entry.IdOrName, &StatisticsData::IdOrName);
    if (sum == sums.end()) {
        sums.push_back(std::move(entry));
    } else {
        sum->data += entry.data;
    }
}

}  // namespace Tavrin
