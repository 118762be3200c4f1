#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/Math.h"

namespace Tavrin {

// Conversions of dates, durations and colours. The "seconds" of a date count from the start of year 1.
class CoreTools {
public:
    static constexpr int MIN = 60;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 86400;

    // "1d2H3m4s". Digits at the end without a unit are the whole answer: "1m30" is 30. A malformed text
    // logs an error and gives 0.
    static int s2Seconds(std::string_view text);
    // The two largest units: "1d1H", "2m5s".
    static std::string seconds2s(int seconds);

    static std::int64_t DateTime2Seconds(base::DateTime date);
    static std::int64_t TimeSpan2Seconds(base::TimeSpan duration);
    static base::DateTime Seconds2DateTime(double seconds);
    static base::TimeSpan Seconds2TimeSpan(double seconds);
    // The device's local time.
    static std::int64_t now();
    // That day (0 is Sunday) of the date's week, which runs from Monday to Sunday.
    static base::DateTime GetThisWeekDay(base::DateTime date, int weekday);

    // Colours as 0xRRGGBBAA, and as "RRGGBB".
    static engine::Color x2Color(std::uint32_t value);
    static int ColorToInt(engine::Color color);
    static std::string DecimalToHex(int number);
    static std::string EncodeColor(engine::Color color);

    static int getInt(std::string_view name, int defaultValue);
    static void setInt(std::string_view name, int value);
};

}  // namespace Tavrin
