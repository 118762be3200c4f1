/*
 * Reads and writes the stored counters, where the enum value of a counter is its record's id and a
 * missing record counts as 0.
 */
#include "player/records/StatisticsInstInfo.h"

namespace Tavrin {

void StatisticsInstInfo::SetCount(int value) {
    // An equal value causes no write.
    if (value != count()) Change([&](StatisticsInst& row) { row.count = value; });
}

int StatisticsInstInfo::GetStatisticsCount(EStatisticsEvent counter) {
    const Ptr record = byID(static_cast<int>(counter));
    return record ? record->count() : 0;
}

void StatisticsInstInfo::SetStatisticsInstInfo(EStatisticsEvent counter, int value) {
    const int id = static_cast<int>(counter);
    if (const Ptr record = byID(id)) return record->SetCount(value);
    Put(id, [&](StatisticsInst& row) { row.count = value; });
}

}  // namespace Tavrin
