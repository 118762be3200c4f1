/*
 * Converts between local dates and Unix milliseconds, and turns dates and durations into text.
 * Unix time counts in UTC, so both directions pass through the engine clock's conversion.
 */
#include <cstdlib>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/LocalTimeBehaviour.h"
#include "core/util/CoreTools.h"
#include "core/util/Utility.h"
#include "engine/routines/Routine.h"
#include "engine/time/Clock.h"

namespace Tavrin {

using base::DateTime;

DateTime Utility::GetTodayDateTime(int hour, int minute, int second) {
    return LocalTimeBehaviour::GetInstance().GetTime().Date() + base::TimeSpan(hour, minute, second);
}

DateTime Utility::FromUnixTime(std::uint64_t milliseconds) {
    // The comparison respects signedness, so a huge unsigned value cannot pass as negative, and
    // the cast below stays in range.
    if (std::cmp_greater(milliseconds, DateTime::MaxValue().ToUnixMilliseconds())) {
        throw std::out_of_range(base::Format("The Unix time {0} lies beyond the calendar", milliseconds));
    }
    return engine::Clock::ToLocal(DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(milliseconds)));
}

std::uint64_t Utility::ToUnixTime(DateTime date) {
    // Rounds before the sign test: a date 0.4 ms before the epoch gives 0, one 2 ms before it
    // throws.
    const double milliseconds =
        base::RoundHalfToEven((engine::Clock::ToUtc(date) - DateTime::UnixEpoch()).TotalMilliseconds());
    if (milliseconds < 0) throw std::out_of_range(GetTimeStr(date) + " has no Unix time");
    return static_cast<std::uint64_t>(milliseconds);
}

std::string Utility::GetTimeStr(DateTime date) {
    return date.ToString("s");
}
std::string Utility::GetTimeStr(std::uint64_t milliseconds) {
    return GetTimeStr(FromUnixTime(milliseconds));
}
// Counts calendar days: 23:59 and 00:01 the next day differ by 1.
int Utility::GetDiffDays(DateTime a, DateTime b) {
    return std::abs((a.Date() - b.Date()).Days());
}

engine::Routine Utility::WaitForRealSeconds(float seconds) {
    if (seconds > 0) co_await engine::RealSeconds(seconds);
}

// Whole hours drop out, and negative input shows as 00:00.
std::string Utility::FormatSeconds(float seconds) {
    const int whole = std::max(0, base::TruncateToInt(seconds));
    return base::Format("{0:D2}:{1:D2}", whole % CoreTools::HOUR / CoreTools::MIN, whole % CoreTools::MIN);
}

// Days are folded into the hours: one day and two hours gives "26:00:00". Zero or less gives an
// empty text.
std::string Utility::TimeSpan2String(base::TimeSpan duration) {
    if (duration <= base::TimeSpan()) return {};
    return base::Format("{0:D2}:{1:D2}:{2:D2}", duration.Ticks() / base::TimeSpan::kTicksPerHour,
                        duration.Minutes(), duration.Seconds());
}

}  // namespace Tavrin
