#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// Parsing ignores the locale. Blanks may surround the number and a sign may lead it; anything else, or a
// number out of range, gives nothing: `ParseInt(cell).value_or(0)`.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
// A decimal number whose value is whole, however it is written: "200", "200.0", "2e2" and "20000e-2" all give
// 200. A fraction, a value out of range, or anything else gives nothing.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
// Hexadecimal digits with no prefix and no sign.
std::optional<std::uint32_t> ParseHex(std::string_view text);
// Decimal, with an optional exponent; also "NaN", "Infinity" and "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// At most 7 significant digits for a float and 15 for a double: "0.1", "12", "1.5E+10", "NaN".
std::string FloatToString(float value);
std::string DoubleToString(double value);

// A number in a named form: "D4" (zero-padded), "X2" or "x2" (hexadecimal), "F1" (decimals), "N0"
// (thousands), "P0" (per cent), or a picture such as "00" and "0.##". Halves round away from zero.
std::string FormatInteger(std::int64_t value, std::string_view form);
std::string FormatFloat(float value, std::string_view form);
std::string FormatDouble(double value, std::string_view form);

// Drops the fraction. NaN gives 0, and a value out of range the nearest end of the range.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
int RoundToInt(double value);
double RoundHalfToEven(double value, int decimals = 0);

// Two's-complement arithmetic that wraps around.
template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingSub(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Arithmetic that stops at the ends of the range.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace base
