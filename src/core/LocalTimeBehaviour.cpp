/*
 * Extrapolates the server's time from the last synced value and the real time elapsed since, so no
 * further request is needed between syncs.
 */
#include "core/LocalTimeBehaviour.h"

#include "base/Numbers.h"
#include "core/GameBehaviour.h"
#include "core/util/Utility.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Tavrin {

LocalTimeBehaviour& LocalTimeBehaviour::GetInstance() {
    return *GameBehaviour::GetInstance().GetComponent<LocalTimeBehaviour>();
}

void LocalTimeBehaviour::SetTime(int serverHourOffset, std::uint64_t serverTime) {
    serverTime_ = serverTime;
    serverHourOffset_ = serverHourOffset;
    baseTime_ = engine::Time::PreciseRealNow();
    localHourOffset_ = base::RoundToInt(engine::Clock::UtcOffset().TotalHours());
    ready_ = true;
}

std::uint64_t LocalTimeBehaviour::GetServerMillisecond() const {
    // The elapsed seconds become whole milliseconds, with the fraction cut off: a sync at 1000000
    // read 2.5 seconds later gives 1002500.
    return serverTime_ + base::TruncateToInt64((engine::Time::PreciseRealNow() - baseTime_) * 1000);
}

base::DateTime LocalTimeBehaviour::GetServerTime() const {
    return Utility::FromUnixTime(GetServerMillisecond());
}

base::DateTime LocalTimeBehaviour::ServerTimeToLocalTime(base::DateTime time) const {
    return time.AddHours(serverHourOffset_ - localHourOffset_);
}

}  // namespace Tavrin
