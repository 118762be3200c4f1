#include "base/Text.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Utf8.h"

namespace base {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr int kWidestPlaceholder = 1000;

// Cuts at each separator of `width` bytes that `findFrom(position)` finds.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, std::size_t width, Find findFrom) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = findFrom(start)) != kNowhere; start = end + width) {
        pieces.emplace_back(text.substr(start, end - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    constexpr int kLetters = 26;
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

std::string Padding(std::string_view text, int width, char padding) {
    return std::string(std::max(0, width - Utf8Length(text)), padding);
}

// The text for what stands between a placeholder's braces: "index[,width][:form]".
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    const std::size_t colon = inside.find(':');
    const std::vector<std::string> numbers = Split(inside.substr(0, colon), ',');
    const std::optional<int> index = ParseInt(numbers[0]);
    const std::optional<int> width = numbers.size() > 1 ? ParseInt(numbers[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width < -kWidestPlaceholder || *width > kWidestPlaceholder) return std::nullopt;

    const std::string text = args[*index].ToString(colon == kNowhere ? "" : inside.substr(colon + 1));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    if (separator.empty()) return {std::string(text)};
    return SplitAt(text, separator.size(), [&](std::size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
    return SplitAt(text, 1, [&](std::size_t from) { return text.find_first_of(separators, from); });
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhitespace) == kNowhere;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNowhere;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}
std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

FormatArg::FormatArg(const DateTime& value) : kind_(Kind::Date), whole_(value.Ticks()) {}

std::string FormatArg::ToString(std::string_view form) const {
    switch (kind_) {
        case Kind::Text: break;
        case Kind::Signed: return FormatInteger(whole_, form);
        case Kind::Unsigned:
            return whole_ < 0 ? std::to_string(static_cast<std::uint64_t>(whole_))
                              : FormatInteger(whole_, form);
        case Kind::Float: return FormatFloat(static_cast<float>(real_), form);
        case Kind::Double: return FormatDouble(real_, form);
        case Kind::Date: return form.empty() ? DateTime(whole_).ToString() : DateTime(whole_).ToString(form);
    }
    return text_;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : kNowhere;
        const auto filled =
            close == kNowhere ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), args);
        if (filled) {
            out += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            out += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return out;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
    const std::vector<FormatArg> list(args.begin(), args.end());
    return FormatList(pattern, std::span<const FormatArg>(list));
}

}  // namespace base
