#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

// A named point in time, such as the last draw of the daily shop.
class RefreshTimeInstInfo : public InstInfo, public SaveRecord<RefreshTimeInstInfo, RefreshTimeInst> {
public:
    int64_t timeTick() const { return getLongVal("timeTick"); }
    void SetTimeTick(int64_t tick);
    // Nothing while the tick is 0. The time is stored as the server's clock showed it, so both read alike.
    std::optional<base::DateTime> LasrTimeServerUtc() const;
    std::optional<base::DateTime> LasrTimeServerLocal() const { return LasrTimeServerUtc(); }

    static Ptr byName(const std::string& name) { return FindByName(name); }
    static void SetRefreshTimeInstInfo(const std::string& name, int64_t tick);
    // False when either is unknown.
    static bool IsSameDay(std::optional<base::DateTime> a, std::optional<base::DateTime> b);
};

}  // namespace Tavrin
