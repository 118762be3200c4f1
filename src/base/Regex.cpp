#include "base/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace base {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ExpandGroups(std::string_view replacement, const Regex::Match& match) {
    static const Regex kReference(R"(\$(?|([0-9]+)|\{([0-9]+)\}|\$))");
    return kReference.ReplaceWith(replacement, [&](const Regex::Match& reference) -> std::string {
        const std::optional<int> group = ParseInt(reference.groups[1]);
        if (!group) return "$";
        return *group < std::ssize(match.groups) ? match.groups[*group] : reference.Value();
    });
}

}  // namespace

struct Regex::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(std::string_view pattern, bool ignoreCase) {
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | (ignoreCase ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(Units(pattern), pattern.size(), options, &error, &offset, nullptr);
    if (!compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::invalid_argument(fmt::format("Bad regular expression \"{}\" at {}: {}", pattern, offset,
                                                reinterpret_cast<const char*>(message)));
    }
    code_ = std::make_shared<const Code>(Code{{compiled, &pcre2_code_free}});
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t from) const {
    const pcre2_code* code = code_->compiled.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    if (pcre2_match(code, Units(text), text.size(), from, 0, data.get(), nullptr) < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    Match match{bounds[0]};
    for (std::uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2) {
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? ""
                                                           : text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t from = 0;
    while (std::optional<Match> match = Find(text, from)) {
        from = match->position + match->Value().size();
        matches.push_back(std::move(*match));
        if (!matches.back().Value().empty()) continue;
        // An empty match would be found again, so step over one character.
        if (from == text.size()) break;
        DecodeUtf8(text, from);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return ReplaceWith(text, [&](const Match& match) { return ExpandGroups(replacement, match); });
}

std::string Regex::ReplaceWith(std::string_view text,
                               const std::function<std::string(const Match&)>& replace) const {
    std::string out;
    std::size_t done = 0;
    for (const Match& match : FindAll(text)) {
        out.append(text.substr(done, match.position - done)).append(replace(match));
        done = match.position + match.Value().size();
    }
    return out.append(text.substr(done));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    std::size_t done = 0;
    for (const Match& match : FindAll(text)) {
        pieces.emplace_back(text.substr(done, match.position - done));
        done = match.position + match.Value().size();
    }
    pieces.emplace_back(text.substr(done));
    return pieces;
}

std::string Regex::Escape(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (Contains(R"(\^$.|?*+()[]{}-# )", {&c, 1})) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace base
