#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace base {

inline constexpr std::string_view kWhitespace = " \t\r\n\v\f";

// Keeps empty pieces, so there is always one more piece than separators: "" gives {""}.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at each of the characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
// Lines end in "\n", "\r\n" or "\r"; a final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

std::string Trim(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhitespace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhitespace);
bool IsBlank(std::string_view text);

// Replaces every occurrence; an empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// Only ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Pads to `width` characters.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

class DateTime;

// One value for Format: a text, number, boolean ("True", "False"), named enumeration or date.
class FormatArg {
public:
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char* text) : text_(text) {}
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    FormatArg(const DateTime& value);
    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            text_ = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            text_ = value;
        } else {
            kind_ = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
            whole_ = static_cast<std::int64_t>(value);
        }
    }
    template <NamedEnum E>
    FormatArg(E value) : text_(EnumName(value)) {}

    // `form` is a number form (see Numbers.h) or a date pattern; a text ignores it.
    std::string ToString(std::string_view form = {}) const;

private:
    enum class Kind { Text, Signed, Unsigned, Float, Double, Date };

    Kind kind_ = Kind::Text;
    std::string text_;
    std::int64_t whole_ = 0;
    double real_ = 0;
};

// Fills "{0}", "{1:D2}" and "{2,5}"; "{{" and "}}" stand for braces. Patterns come from content, so a
// placeholder that is malformed or has no argument stays as written.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);
std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatList(pattern, std::span<const FormatArg>(list.begin(), list.size()));
}

// A value as Format would write it.
inline std::string ToString(const FormatArg& value, std::string_view form = {}) {
    return value.ToString(form);
}

// Joins texts, or any values that Format takes.
template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& value : values) {
        joined.append(before).append(FormatArg(value).ToString());
        before = separator;
    }
    return joined;
}

}  // namespace base
