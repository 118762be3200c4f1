#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kFractionDigits = 7;
constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

int ToInt(std::string_view digits) {
    return ParseInt(digits).value_or(0);
}

// The ticks of the digits after a second's decimal point.
std::int64_t FractionTicks(std::string_view digits) {
    return ToInt(PadRight(digits.substr(0, kFractionDigits), kFractionDigits, '0'));
}

// Takes the run of equal characters that starts the pattern.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string FormatRun(DateTime time, std::string_view run) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(run);
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t kMost = DateTime::kMaxTicks / kTicksPerMillisecond;
    return TimeSpan(std::clamp(TruncateToInt64(std::round(milliseconds)), -kMost, kMost) *
                    kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromSeconds(minutes * 60);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromMinutes(hours * 60);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromHours(days * 24);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    if (const std::optional<int> days = ParseInt(text)) return FromDays(*days);
    static const Regex kForm(
        R"(^\s*(-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?\s*$)");
    const auto match = kForm.Find(text);
    if (!match) return std::nullopt;
    const auto& part = match->groups;
    const TimeSpan span = FromDays(ToInt(part[2])) +
                          TimeSpan(ToInt(part[3]), ToInt(part[4]), ToInt(part[5])) +
                          TimeSpan(FractionTicks(part[6]));
    return part[1].empty() ? span : -span;
}

std::string TimeSpan::ToString() const {
    std::string text = ticks_ < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = ticks_ % kTicksPerSecond)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::optional<DateTime> time = Create(year, month, day, hour, minute, second, millisecond);
    if (!time) {
        throw std::out_of_range(
            fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *time;
}

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(year, 1, kLastYear) || !within(month, 1, kMonthsPerYear) ||
        !within(day, 1, DaysInMonth(year, month)) || !within(hour, 0, 23) || !within(minute, 0, 59) ||
        !within(second, 0, 59) || !within(millisecond, 0, 999)) {
        return std::nullopt;
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime((date.time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay +
                    TimeSpan(hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddTicks(SaturatingMul(seconds, TimeSpan::kTicksPerSecond));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddTicks(SaturatingMul(milliseconds, TimeSpan::kTicksPerMillisecond));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static const Regex kForm(
        R"(^\s*(\d{1,4})[-/](\d{1,2})[-/](\d{1,4}))"
        R"((?:(?:T|\s+)(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d+))?)?\s*(AM|PM|Z)?)?\s*$)");
    const auto match = kForm.Find(text);
    if (!match) return std::nullopt;
    const auto& part = match->groups;
    const bool yearFirst = part[1].size() > 2;
    int hour = ToInt(part[4]);
    if (part[8] == "AM" && hour == 12) hour = 0;
    if (part[8] == "PM" && hour < 12) hour += 12;
    const auto time = Create(ToInt(part[yearFirst ? 1 : 3]), ToInt(part[yearFirst ? 2 : 1]),
                             ToInt(part[yearFirst ? 3 : 2]), hour, ToInt(part[5]), ToInt(part[6]));
    return time ? std::optional(time->AddTicks(FractionTicks(part[7]))) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kFieldLetters = "yMdHms";
    int fields[] = {1, 1, 1, 0, 0, 0};
    if (text.size() != pattern.size()) return std::nullopt;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view written = text.substr(0, run.size());
        text.remove_prefix(run.size());
        const std::size_t field = kFieldLetters.find(run.front());
        if (field == std::string_view::npos) {
            if (written != run) return std::nullopt;
        } else {
            if (!Trim(written, "0123456789").empty()) return std::nullopt;
            fields[field] = ToInt(written);
        }
    }
    return Create(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDay(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDay(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDay(ticks_).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDay(ticks_)).c_encoding());
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks));
}

DateTime DateTime::AddMonths(int count) const {
    const int months = SaturatingAdd(Year() * kMonthsPerYear + Month() - 1, count);
    const int year = months / kMonthsPerYear;
    const int month = months % kMonthsPerYear + 1;
    if (year < 1) return MinValue();
    if (year > kLastYear) return MaxValue();
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern == "s") pattern = "yyyy-MM-ddTHH:mm:ss";
    std::string text;
    while (!pattern.empty()) text += FormatRun(*this, TakeRun(pattern));
    return text;
}

}  // namespace base
