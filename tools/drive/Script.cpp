/*
 * Reads a script into one flat list of lines, and takes a line apart into its arguments.
 * AppendScript expands includes by calling itself, so whoever runs the list meets no include. Each
 * line keeps its own file's folder, from which Words resolves the paths in it. Words uses up its
 * text from the left, so its calls must follow the order of the arguments.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace drive {
namespace {

constexpr std::string_view kStandardInput = "-";
constexpr int kDeepestInclude = 16;

std::string ReadText(const std::string& path) {
    if (path == kStandardInput) return {std::istreambuf_iterator<char>(std::cin), {}};
    std::string error;
    const std::optional<std::string> text = base::ReadFile(path, &error);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}: {}", path, error));
    return *text;
}

// A line of an included file is placed with the lines that included it, innermost first, so that a failure in
// a shared piece says which use of it failed: "steps/a.play:3, from b.play:12 (time 2)".
void AppendScript(const std::string& path, const std::string& includedFrom, int depth,
                  std::vector<Line>& lines) {
    // This ends a cycle of includes. The first script has depth 0, so 16 includes may nest and the
    // 17th throws.
    if (depth > kDeepestInclude) throw std::runtime_error(path + " includes itself");
    int number = 0;
    for (const std::string& text : base::SplitLines(ReadText(path))) {
        // Counted before blank lines and comments are dropped, so that the number matches the
        // file.
        const std::string here = fmt::format("{}:{}", path, ++number);
        const Line line{here + includedFrom, base::FolderOf(path), base::Trim(text)};
        if (line.text.empty() || line.text.starts_with('#')) continue;
        if (!line.text.starts_with("include ")) {
            lines.push_back(line);
            continue;
        }
        Words words(line);
        words.Word();
        const std::string included = words.Path();
        const int times = words.AtEnd() ? 1 : base::RoundToInt(words.Number());
        // A count of 0 or less leaves the include out, and its file is not even read.
        for (int time = 1; time <= times; ++time) {
            const std::string repeat = times > 1 ? fmt::format(" (time {})", time) : "";
            AppendScript(included, fmt::format(", from {}{}{}", here, repeat, includedFrom), depth + 1,
                         lines);
        }
    }
}

}  // namespace

std::vector<Line> ReadScript(const std::string& path) {
    std::vector<Line> lines;
    AppendScript(path, "", 0, lines);
    return lines;
}

base::DateTime ParseTime(const std::string& text) {
    const std::optional<base::DateTime> time = base::DateTime::Parse(text);
    if (!time) throw std::runtime_error(text + " is not a date and time such as 2026-01-03T12:00");
    return *time;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw std::runtime_error("too many arguments: " + rest_);
}

std::string Words::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    const bool quoted = rest_.starts_with('"');
    const size_t start = quoted ? 1 : 0;
    // In a quoted word the search starts after the opening quote. From "a b" 3 it takes a b and
    // leaves 3 for the next call. An unquoted word may run to the end of the line, where end is
    // npos and substr takes all that is left. There is no escape for a quote, and an empty pair
    // gives an empty word.
    const size_t end = rest_.find_first_of(quoted ? "\"" : " \t", start);
    if (quoted && end == std::string::npos) throw std::runtime_error("a quote is not closed");
    std::string word = rest_.substr(start, end - start);
    rest_ = end == std::string::npos ? "" : base::TrimStart(rest_.substr(end + 1));
    return word;
}

float Words::Number() {
    const std::string word = Word();
    const std::optional<float> number = base::ParseFloat(word);
    if (!number) throw std::runtime_error(word + " is not a number");
    return *number;
}

// A path that starts with a slash is kept as it is; others start from the script's folder, not
// from the working directory.
std::string Words::Path() {
    const std::string word = Word();
    return word.starts_with('/') ? word : base::JoinPath(folder_, word);
}

std::string Words::Rest() {
    if (AtEnd()) throw std::runtime_error("a text is missing");
    const std::string text = std::exchange(rest_, {});
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    // Quotes further inside stay.
    const bool quoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace drive
