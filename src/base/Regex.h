#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A compiled Perl-style regular expression over UTF-8 text; \w, \d and \s know Unicode.
class Regex {
public:
    struct Match {
        // Byte offset of the match.
        std::size_t position = 0;
        // Group 0 is the whole match; a group that took no part is empty.
        std::vector<std::string> groups;

        const std::string& Value() const { return groups.front(); }
    };

    // Throws std::invalid_argument for a malformed pattern. "\uXXXX" names a character.
    explicit Regex(std::string_view pattern, bool ignoreCase = false);

    // Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text, std::size_t from = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;

    // Replaces every match. In the replacement "$1" and "${1}" stand for a group and "$$" for a dollar.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string ReplaceWith(std::string_view text,
                            const std::function<std::string(const Match&)>& replace) const;
    // The pieces between the matches.
    std::vector<std::string> Split(std::string_view text) const;

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

private:
    struct Code;
    std::shared_ptr<const Code> code_;
};

}  // namespace base
