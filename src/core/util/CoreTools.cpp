/*
 * Converts between texts, ticks, seconds and packed colours, and passes integer preferences
 * straight through. Date and duration conversions go through ticks, and fractions of a second are
 * dropped when ticks become whole seconds. A failure in ParseDuration travels as an empty optional
 * up to s2Seconds, which logs it.
 */
#include "core/util/CoreTools.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

constexpr std::int64_t kTicksPerSecond = base::TimeSpan::kTicksPerSecond;
constexpr int kDaysPerWeek = 7;
constexpr int kChannelMax = 0xFF;

std::optional<int> ParseDuration(std::string_view text) {
    constexpr std::string_view kUnitLetters = "dHms";
    // In the order of kUnitLetters, since a letter's position there picks its factor: "1d2H" gives
    // 86400 + 7200 = 93600.
    constexpr int kUnitSeconds[] = {CoreTools::DAY, CoreTools::HOUR, CoreTools::MIN, 1};
    int sum = 0;
    while (!text.empty()) {
        const std::size_t letter = text.find_first_of(kUnitLetters);
        const std::optional<int> count = base::ParseInt(text.substr(0, letter));
        // Without a unit letter the count is the whole remaining text, and it replaces the sum so
        // far.
        if (!count || letter == std::string_view::npos) return count;
        sum =
            base::WrappingAdd(sum, base::WrappingMul(*count, kUnitSeconds[kUnitLetters.find(text[letter])]));
        text.remove_prefix(letter + 1);
    }
    return sum;
}

}  // namespace

int CoreTools::s2Seconds(std::string_view text) {
    const std::optional<int> seconds = ParseDuration(text);
    if (!seconds) DebugManager::LogError(base::Format("Bad duration \"{0}\"", text));
    return seconds.value_or(0);
}

// Smaller units are cut off, not rounded: 3659 gives "1H0m". Negative numbers reach the last line,
// so -90 gives "-90s".
std::string CoreTools::seconds2s(int seconds) {
    if (seconds >= DAY) return base::Format("{0}d{1}H", seconds / DAY, seconds % DAY / HOUR);
    if (seconds >= HOUR) return base::Format("{0}H{1}m", seconds / HOUR, seconds % HOUR / MIN);
    if (seconds >= MIN) return base::Format("{0}m{1}s", seconds / MIN, seconds % MIN);
    return base::Format("{0}s", seconds);
}

std::int64_t CoreTools::DateTime2Seconds(base::DateTime date) {
    return date.Ticks() / kTicksPerSecond;
}
std::int64_t CoreTools::TimeSpan2Seconds(base::TimeSpan duration) {
    return duration.Ticks() / kTicksPerSecond;
}
base::DateTime CoreTools::Seconds2DateTime(double seconds) {
    return base::DateTime(Seconds2TimeSpan(seconds).Ticks());
}
base::TimeSpan CoreTools::Seconds2TimeSpan(double seconds) {
    return base::TimeSpan(base::TruncateToInt64(seconds * kTicksPerSecond));
}
std::int64_t CoreTools::now() {
    return DateTime2Seconds(engine::Clock::Now());
}

base::DateTime CoreTools::GetThisWeekDay(base::DateTime date, int weekday) {
    // Sunday becomes 7 on both sides: from a Sunday to weekday 1 the shift is 1 - 7 = -6 days.
    const auto sundayLast = [](int day) { return day == 0 ? kDaysPerWeek : day; };
    return date.AddDays(sundayLast(weekday) - sundayLast(date.DayOfWeek()));
}

engine::Color CoreTools::x2Color(std::uint32_t value) {
    const auto channel = [&](int shift) { return static_cast<int>(value >> shift & kChannelMax); };
    return engine::Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

int CoreTools::ColorToInt(engine::Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(base::RoundToInt(channel * kChannelMax));
    };
    // Red fills the top byte, so the result is negative from red 128 up; opaque white is -1.
    return static_cast<int>(byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a));
}

std::string CoreTools::DecimalToHex(int number) {
    return base::FormatInteger(number & 0xFFFFFF, "X6");
}
std::string CoreTools::EncodeColor(engine::Color color) {
    // The shift drops alpha, and the mask in DecimalToHex removes the sign bits it brings in:
    // 0xFF8000FF ends as "FF8000".
    return DecimalToHex(ColorToInt(color) >> 8);
}

int CoreTools::getInt(std::string_view name, int defaultValue) {
    return engine::Preferences::GetInt(name, defaultValue);
}
void CoreTools::setInt(std::string_view name, int value) {
    engine::Preferences::SetInt(name, value);
}

}  // namespace Tavrin
