#pragma once

#include <string>

#include "data/records/meta/StatisticsEnums.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

// The stored value of one counter. The game counts through StatisticsMgr, which also tells the achievements.
class StatisticsInstInfo : public InstInfo, public SaveRecord<StatisticsInstInfo, StatisticsInst> {
public:
    std::string name() const { return base::EnumName(static_cast<EStatisticsEvent>(id())); }
    int count() const { return getIntVal("count"); }
    void SetCount(int value);

    static Ptr byID(int id) { return Find(id); }
    static int GetStatisticsCount(EStatisticsEvent counter);
    // Adds the record when it is missing.
    static void SetStatisticsInstInfo(EStatisticsEvent counter, int value);
};

}  // namespace Tavrin
