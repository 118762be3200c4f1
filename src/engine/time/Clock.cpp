/*
 * Tells UTC and local time, from the system clock or from a moment fixed by Set that then advances
 * with the frame clock. Conversions take their offset from OffsetAt, so a set clock has one offset
 * all year.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "base/FirstUse.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using base::DateTime;
using base::TimeSpan;

struct SetClock {
    DateTime utc;
    double atRealTime;
    TimeSpan offset;
};

std::optional<SetClock>& Override() {
    return base::FirstUse<std::optional<SetClock>>();
}

TimeSpan OffsetAt(DateTime utc) {
    if (Override()) return Override()->offset;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace

DateTime Clock::UtcNow() {
    // Set at real time 10 and asked at 25, it gives the set moment plus 15 seconds. Real time
    // moves only in BeginFrame, so a set clock stands still within a frame.
    if (const auto& set = Override()) return set->utc.AddSeconds(Time::PreciseRealNow() - set->atRealTime);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + OffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The second look corrects the first near a change of daylight saving.
    return local - OffsetAt(local - OffsetAt(local));
}

TimeSpan Clock::UtcOffset() {
    return OffsetAt(UtcNow());
}

// Daylight saving raises the offset, and January and July lie in opposite seasons, so the smaller
// is standard time in either hemisphere: of +1 and +2 hours, +1.
TimeSpan Clock::StandardUtcOffset() {
    const int year = UtcNow().Year();
    return std::min(OffsetAt(DateTime(year, 1, 1)), OffsetAt(DateTime(year, 7, 1)));
}

void Clock::Set(DateTime local, TimeSpan utcOffset) {
    Override() = SetClock{local - utcOffset, Time::PreciseRealNow(), utcOffset};
}

}  // namespace engine
