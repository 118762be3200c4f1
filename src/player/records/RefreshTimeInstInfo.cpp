/*
 * Stores named points in time as ticks and reads them back as dates, with a tick of 0 standing for
 * no time.
 */
#include "player/records/RefreshTimeInstInfo.h"

namespace Tavrin {

void RefreshTimeInstInfo::SetTimeTick(int64_t tick) {
    Change([&](RefreshTimeInst& row) { row.timeTick = tick; });
}

std::optional<base::DateTime> RefreshTimeInstInfo::LasrTimeServerUtc() const {
    return timeTick() == 0 ? std::nullopt : std::optional(base::DateTime(timeTick()));
}

void RefreshTimeInstInfo::SetRefreshTimeInstInfo(const std::string& name, int64_t tick) {
    Put(name, [&](RefreshTimeInst& row) { row.timeTick = tick; });
}

bool RefreshTimeInstInfo::IsSameDay(std::optional<base::DateTime> a, std::optional<base::DateTime> b) {
    // Compares calendar dates, not the time between them: 23:59 and 00:01 two minutes later are
    // different days.
    return a && b && a->Date() == b->Date();
}

}  // namespace Tavrin
