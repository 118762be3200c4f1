#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // These round to a whole millisecond and stop at the length of the calendar.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    // "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The parts, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// A calendar date and time of day, in ticks of 100 ns since the start of year 1. It carries no time zone
// and reads no clock: the engine owns both. Arithmetic stops at the ends of years 1 to 9999.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Nothing for a date or time that does not exist.
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0,
                                          int second = 0, int millisecond = 0);
    // "2026-1-3", "2026/01/03" or "01/03/2026" (month first), then optionally a blank or "T",
    // "H:mm[:ss[.fffffff]]" and "AM", "PM" or "Z".
    static std::optional<DateTime> Parse(std::string_view text);
    // A text written with a pattern of yyyy, MM, dd, HH, mm, ss and literal characters.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // 0 is Sunday.
    int DayOfWeek() const;
    // 1 is the first of January.
    int DayOfYear() const;
    // Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    std::int64_t ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
    std::int64_t ToUnixMilliseconds() const {
        return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
    }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the other month lacks becomes its last.
    DateTime AddMonths(int count) const;

    // The pattern takes yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f to fffffff, tt and literal
    // characters. "s" alone is the sortable form, 2026-01-03T12:00:00.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace base
