/*
 * Reads and prints numbers without regard to the locale. Parsing of integers and reals ends in
 * ParseWhole, which insists on using up the text. Formatting turns the form into a Layout and the
 * value into a Decimal, which LayOut rounds and joins, so halves are settled on decimal digits and
 * not on binary ones. Where a form gives no layout, the value is printed in its plain form.
 */
#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace base {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMostFormDigits = 99;

// The options go on to from_chars: none for decimal numbers, the base 16 for hexadecimal.
template <class T, class... Options>
std::optional<T> ParseWhole(std::string_view text, Options... options) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
    // from_chars takes a minus but no plus. In "+-5" the plus stays, so the text is refused
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, options...);
    // The end check refuses trailing characters, as in "12a"; the error code covers values out of
    // range.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
std::string GeneralForm(T value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that negative zero does not print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    const std::optional<T> value = ParseWhole<T>(text);
    // Of the many spellings of the special values only our own count, so "inf" and "nan" stay words.
    if (value && !std::isfinite(*value) && Trim(text) != GeneralForm(*value, 1)) return std::nullopt;
    return value;
}

// A number as decimal digits, so that it rounds as it reads: 2.675 to two decimals is 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;
    // How many of the digits stand before the point; may lie outside them.
    int point = 0;

    // Drops the sign from the text instead of negating the value, which would overflow for the
    // lowest int64.
    static Decimal Of(std::int64_t value) {
        std::string digits = TrimStart(std::to_string(value), "-");
        const int point = static_cast<int>(digits.size());
        return {value < 0, std::move(digits), point};
    }

    // 2.675 with 15 digits prints as 2.67500000000000e+00, giving the digits 2675 and zeros with
    // point = 0 + 1. The value must be finite, or there is no exponent to parse.
    static Decimal Of(double value, int significantDigits) {
        const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        return {value < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]).value() + 1};
    }

    // The digits before and after the point, with no leading zeros and exactly `decimals` after it.
    std::pair<std::string, std::string> Rounded(int decimals) const {
        // Zeros in front give the carry somewhere to go.
        const int padding = std::max(1, 1 - point);
        // For 2.675 to two decimals this is "02675..." with whole = 2 and kept = 4. The digit at 4
        // is a 5, so "0267" becomes "0268", which splits into "2" and "68".
        std::string all = std::string(padding, '0') + digits;
        const std::size_t whole = padding + point;
        const std::size_t kept = whole + decimals;
        bool carry = kept < all.size() && all[kept] >= '5';
        // Cuts surplus digits, or adds zeros when the number has fewer than asked for.
        all.resize(kept, '0');
        // Needs no bounds check, as the zero in front stops the carry: 9.99 to one decimal goes
        // from "099" to "100", giving "10" and "0".
        for (auto digit = all.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : *digit + 1;
        }
        // The whole part is empty for a result below 1; LayOut pads it.
        return {TrimStart(all.substr(0, whole), "0"), all.substr(whole)};
    }
};

// What a form asks for. mostDecimals sets where the number is rounded; the two least counts only
// add zeros and never cut digits.
struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool thousands = false;
    std::string prefix;
    std::string suffix;
};

std::string LayOut(Decimal number, const Layout& layout) {
    // Moving the point multiplies by 100 without any rounding: 0.256 as "P0" becomes 25.6 and then
    // "26 %".
    if (Contains(layout.suffix, "%")) number.point += 2;
    auto [whole, fraction] = number.Rounded(layout.mostDecimals);
    fraction = TrimEnd(fraction, "0");
    // Tested before the padding puts zeros back, so -0.004 as "F2" shows "0.00" without a sign.
    const bool negative = number.negative && !(whole.empty() && fraction.empty());
    whole = PadLeft(whole, layout.leastWholeDigits, '0');
    fraction = PadRight(fraction, layout.leastDecimals, '0');
    if (layout.thousands) {
        // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and
        // then 1,234,567.
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    return (negative ? "-" : "") + layout.prefix + whole + (fraction.empty() ? "" : ".") + fraction +
           layout.suffix;
}

// "#,##0.0#%": a 0 is a digit that always shows, a # one that shows when it matters.
std::optional<Layout> PictureLayout(std::string_view form) {
    const std::size_t first = form.find_first_of("0#.");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t end = std::min(form.find_first_not_of("0#.,", first), form.size());
    const std::vector<std::string> sides = Split(form.substr(first, end - first), '.');
    const std::string decimals = sides.size() > 1 ? sides[1] : "";
    const auto zeros = [](const std::string& side) {
        return static_cast<int>(std::count(side.begin(), side.end(), '0'));
    };
    // "#,##0.0#%" gives one whole digit at least, one to two decimals, thousands and the suffix
    // "%".
    return Layout{zeros(sides[0]),
                  zeros(decimals),
                  static_cast<int>(decimals.size()),
                  Contains(sides[0], ","),
                  std::string(form.substr(0, first)),
                  std::string(form.substr(end))};
}

// A letter and an optional count of digits, such as "D4".
struct NamedForm {
    // Upper case however the form was written, so FormatInteger looks at the form itself for the
    // case of hexadecimal digits.
    char letter;
    std::optional<int> count;

    static std::optional<NamedForm> Parse(std::string_view form) {
        if (form.empty() || !Contains("DXFNP", ToUpper(form.substr(0, 1)))) return std::nullopt;
        const std::optional<int> count = ParseInt(form.substr(1));
        // A lone letter has no count and is fine. A bad count makes this no named form, and
        // LayoutOf then tries it as a picture.
        if (form.size() > 1 && (!count || *count < 0 || *count > kMostFormDigits)) return std::nullopt;
        return NamedForm{ToUpper(form).front(), count};
    }
};

std::optional<Layout> LayoutOf(std::string_view form) {
    const std::optional<NamedForm> named = NamedForm::Parse(form);
    if (!named) return PictureLayout(form);
    // Hexadecimal has no layout: FormatInteger handles it beforehand, and a real number falls back
    // to its general form.
    if (named->letter == 'X') return std::nullopt;
    // Leaves no decimals, so the real number 2.5 as "D1" shows "3".
    if (named->letter == 'D') return Layout{std::max(1, named->count.value_or(1))};
    const int decimals = named->count.value_or(kDefaultDecimals);
    return Layout{1, decimals, decimals, named->letter != 'F', "", named->letter == 'P' ? " %" : ""};
}

template <class T>
std::string FormatReal(T value, std::string_view form, int significantDigits) {
    const std::optional<Layout> layout = LayoutOf(form);
    if (!layout || !std::isfinite(value)) return GeneralForm(value, significantDigits);
    return LayOut(Decimal::Of(value, significantDigits), *layout);
}

template <class T>
T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64 becomes 2^63 as a double, one more than fits, so equality must count as
    // out of range. Casting such a value would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseWhole<std::uint64_t>(text);
}

// Read digit by digit, so that a fraction however small is never rounded away.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    if (const std::optional<std::int64_t> plain = ParseInt64(text)) return plain;
    const std::string number = Trim(text);
    const std::size_t mantissaEnd = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = std::string_view(number).substr(0, mantissaEnd);
    const bool negative = mantissa.starts_with('-');
    const std::string_view magnitude = mantissa.substr(negative || mantissa.starts_with('+') ? 1 : 0);
    const std::size_t dot = std::min(magnitude.find('.'), magnitude.size());
    // Joins the digits on both sides of the point: "0.05e2" gives "005" with dot = 1. Two leading
    // zeros go and the exponent adds 2, so point = 1 - 2 + 2 = 1 and the result is 5.
    std::string digits = std::string(magnitude.substr(0, dot)) +
                         std::string(magnitude.substr(std::min(dot + 1, magnitude.size())));
    const bool allDigits = std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty() || !allDigits || magnitude.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    std::optional<int> exponent = 0;
    if (mantissaEnd < number.size()) exponent = ParseInt(std::string_view(number).substr(mantissaEnd + 1));
    if (!exponent) return std::nullopt;

    // Where the point stands among the digits once the exponent has moved it.
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    // Zero is whole whatever its exponent, so "0e50" has to leave before the range check below.
    if (digits.empty()) return 0;
    const std::int64_t point =
        static_cast<std::int64_t>(dot) - static_cast<std::int64_t>(leadingZeros) + *exponent;
    // Below 1 the value is a fraction. The upper limit of 19 digits also keeps a huge exponent
    // from growing the string; 19 digits that are still too large fail in ParseInt64.
    if (point < 1 || point > std::numeric_limits<std::int64_t>::digits10 + 1) return std::nullopt;
    const auto wholeDigits = static_cast<std::size_t>(point);
    // A digit other than 0 behind the point is a fraction, so "2.5" is refused while "20000e-2"
    // drops its last two zeros.
    if (wholeDigits < digits.size() && digits.find_first_not_of('0', wholeDigits) != std::string::npos)
        return std::nullopt;
    digits.resize(wholeDigits, '0');
    return ParseInt64((negative ? "-" : "") + digits);
}
std::optional<std::uint32_t> ParseHex(std::string_view text) {
    // Hexadecimal text has no sign.
    if (Trim(text).starts_with('+')) return std::nullopt;
    // For an unsigned type from_chars takes no minus either, so "-1" gives nothing.
    return ParseWhole<std::uint32_t>(text, 16);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string FloatToString(float value) {
    return GeneralForm(value, kFloatDigits);
}
std::string DoubleToString(double value) {
    return GeneralForm(value, kDoubleDigits);
}

std::string FormatInteger(std::int64_t value, std::string_view form) {
    if (const auto named = NamedForm::Parse(form); named && named->letter == 'X') {
        // A negative number that fits in 32 bits shows as its 32-bit two's complement.
        const bool narrow = value < 0 && value >= std::numeric_limits<int>::min();
        // -1 shows as eight digits f, while -3000000000 needs all 64 bits and shows sixteen
        // digits.
        const std::uint64_t bits =
            narrow ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        const std::string digits = PadLeft(fmt::format("{:x}", bits), named->count.value_or(0), '0');
        return form.front() == 'X' ? ToUpper(digits) : digits;
    }
    const std::optional<Layout> layout = LayoutOf(form);
    return layout ? LayOut(Decimal::Of(value), *layout) : std::to_string(value);
}

std::string FormatFloat(float value, std::string_view form) {
    return FormatReal(value, form, kFloatDigits);
}
std::string FormatDouble(double value, std::string_view form) {
    return FormatReal(value, form, kDoubleDigits);
}

int TruncateToInt(double value) {
    return Truncate<int>(value);
}
std::int64_t TruncateToInt64(double value) {
    return Truncate<std::int64_t>(value);
}
int FloorToInt(double value) {
    // Floors before the cut, so -0.5 gives -1 where truncation alone would give 0.
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
int RoundToInt(double value) {
    // nearbyint follows the current rounding mode; halves go to even under the default one.
    return TruncateToInt(std::nearbyint(value));
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Ties are judged on the scaled binary value, unlike in Decimal: 0.125 to two decimals becomes
    // 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace base
