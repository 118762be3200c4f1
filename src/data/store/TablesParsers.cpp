/*
 * Turns the text of table cells into numbers and flags. The decimal integer parsers first try an
 * exact integer, then fall back on s2f and cut off the fraction, so their default comes back only
 * when both readings fail. The hexadecimal parsers have no such second try.
 */
#include <charconv>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Trace.h"
#include "data/store/Tables.h"
#include "data/store/TraceChannels.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

void WarnUnreadable(std::string_view message, std::string_view text) {
    Trace::LogWarning(std::string(message).append(text), kTableTraceChannel);
}

template <class Real>
Real ReadReal(std::string_view text, Real defaultValue, std::optional<Real> (*parse)(std::string_view)) {
    constexpr std::string_view kWarning = "TryParse float error: ";
    if (text.empty()) {
        // Empty cells come this way all through a battle, so this path builds no string.
        Trace::LogWarning(kWarning, kTableTraceChannel);
        return defaultValue;
    }
    // Commas group digits.
    const std::optional<Real> value = parse(base::Replace(text, ",", ""));
    if (!value) WarnUnreadable(kWarning, text);
    return value.value_or(defaultValue);
}

}  // namespace

int Tables::s2i(std::string_view text, int defaultValue) {
    if (const std::optional<int> value = base::ParseInt(text)) return *value;
    WarnUnreadable("TryParse Int32 error: ", text);
    // "12.7" is no integer, so it is logged, read by s2f as 12.7 and cut to 12.
    return base::TruncateToInt(s2f(text, static_cast<float>(defaultValue)));
}

std::int64_t Tables::s2l(std::string_view text, int defaultValue) {
    if (const std::optional<std::int64_t> value = base::ParseInt64(text)) return *value;
    WarnUnreadable("TryParse int error: ", text);
    return base::TruncateToInt64(s2f(text, static_cast<float>(defaultValue)));
}

float Tables::s2f(std::string_view text, float defaultValue) {
    return ReadReal(text, defaultValue, &base::ParseFloat);
}

double Tables::s2d(std::string_view text, double defaultValue) {
    return ReadReal(text, defaultValue, &base::ParseDouble);
}

bool Tables::s2bool(std::string_view text) {
    return text == "1" || base::EqualsIgnoreCase(text, "true");
}

int Tables::x2i(std::string_view hex, int defaultValue) {
    // The bits are kept and the top one becomes the sign: "FFFFFFFF" gives -1.
    if (const std::optional<std::uint32_t> value = base::ParseHex(hex)) return static_cast<int>(*value);
    engine::Log::Error(fmt::format("x2i(), not a hexadecimal number: {}", hex));
    return defaultValue;
}

std::int64_t Tables::x2l(std::string_view hex, int defaultValue) {
    const std::string digits = base::Trim(hex);
    const char* const end = digits.data() + digits.size();
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // from_chars knows no "0x" prefix and stops at the first character that is no digit. Comparing
    // `stop` with `end` therefore turns "0x1F" and "1Fz" into the default. More than 64 bits sets
    // `error`, with the same result.
    return error == std::errc() && stop == end ? static_cast<std::int64_t>(value) : defaultValue;
}

}  // namespace Tavrin
