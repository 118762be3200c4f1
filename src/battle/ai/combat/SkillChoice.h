// How the combat behaviours choose among skills. The records need a `skillPrior`; one below 0 is never
// chosen.
#pragma once

#include <optional>
#include <vector>

#include "battle/scene/level/PvPRandom.h"

namespace Tavrin {

// The admitted records that share the highest priority, in their order.
template <class Record, class Admits>
std::vector<const Record*> BestSkills(const std::vector<Record>& records, Admits admits) {
    std::vector<const Record*> best;
    for (const Record& record : records) {
        if (record.skillPrior < (best.empty() ? 0 : best.front()->skillPrior) || !admits(record)) continue;
        if (!best.empty() && record.skillPrior > best.front()->skillPrior) best.clear();
        best.push_back(&record);
    }
    return best;
}

// These give a copy, because a cast can have the records rebuilt.

template <class Record, class Admits>
std::optional<Record> FirstBestSkill(const std::vector<Record>& records, Admits admits) {
    const auto best = BestSkills(records, admits);
    return best.empty() ? std::nullopt : std::optional(*best.front());
}

// Only a tie uses a draw of the battle's generator.
template <class Record, class Admits>
std::optional<Record> DrawBestSkill(const std::vector<Record>& records, int stream, Admits admits) {
    const auto best = BestSkills(records, admits);
    if (best.empty()) return std::nullopt;
    const int count = static_cast<int>(best.size());
    return *best[count > 1 ? PvPRandomList::GetInst(stream).Range(0, count) : 0];
}

}  // namespace Tavrin
