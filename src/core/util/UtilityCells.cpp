/*
 * Turns the text of table cells into containers, colours, numbers and comparisons. A cell parser
 * gives Scan a pattern and a lambda; Scan searches the cell, wraps each match in a Captures, and
 * the lambda reads its groups and adds to the caller's container. That container is not cleared
 * first, so entries already in it count as duplicates too. A number that cannot be read costs only
 * its own match, while a DuplicateKey from AddNew passes through Scan and ends it. Text between
 * matches is skipped without a log.
 */
#include <algorithm>

#include "assets/QorvAssetBundleUtility.h"
#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "battle/scene/level/PvPRandom.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

using Texts = std::vector<std::string>;

constexpr int kCellRollStream = 9;
// Both the upper limit of a colour byte and, with its eight low bits set, the mask for alpha.
constexpr int kLargestChannel = 255;

constexpr char kWord[] = R"((\w+))";
constexpr char kWordAndNumber[] = R"((\w+)\|([+-]?\d+))";
constexpr char kWordAndDashedPair[] = R"((\w+)\|(\d+)\-(\d+))";
constexpr char kWordAndRange[] = R"((\w+)\|(\d+)_(\d+))";

// The groups of one match.
class Captures {
public:
    // Gives up one match: Scan catches it, logs the text and goes on with the next match.
    struct BadNumber {
        std::string text;
    };

    // Only a reference to the groups is kept, so the object must not outlive the loop step in Scan
    // that made it.
    explicit Captures(const base::Regex::Match& match) : groups_(match.groups) {}

    // Group 0 is the whole match and the parentheses count from 1. The index is not checked, so it
    // has to suit the pattern.
    const std::string& Text(int group) const { return groups_[group]; }
    int Int(int group) const { return Number(base::ParseInt(Text(group)), group); }
    float Float(int group) const { return Number(base::ParseFloat(Text(group)), group); }
    // For patterns whose second and third groups are numbers: "a|1_5" gives {1, 5}. Their order is
    // not checked here.
    Utility::IntPair Range() const { return {Int(2), Int(3)}; }

private:
    template <class T>
    T Number(std::optional<T> number, int group) const {
        if (!number) throw BadNumber{Text(group)};
        return *number;
    }

    const Texts& groups_;
};

// Hands each match to `take`. One whose number cannot be read is logged and skipped.
template <class Take>
void Scan(std::string_view cell, const base::Regex& pattern, Take take) {
    for (const base::Regex::Match& match : pattern.FindAll(cell)) {
        try {
            take(Captures(match));
        } catch (const Captures::BadNumber& bad) {
            DebugManager::LogError(base::Format("Bad number \"{0}\" in the cell \"{1}\"", bad.text, cell));
        }
    }
}

// In a cell pattern "\w" is a letter of any script, a decimal digit or an underscore; other numerals
// (², ½, Ⅷ) end a word.
std::string CellPattern(std::string_view pattern) {
    // The replacement works on the text and puts in a bracketed set, so a pattern should use "\w"
    // outside brackets. Sets spelled out as a-z are left alone and stay ASCII.
    return base::Replace(pattern, R"(\w)", R"([\p{L}\p{Nd}_])");
}

// The same for a constant pattern. Each lambda is a type of its own, so each caller compiles its pattern
// once.
template <class Take>
void Scan(std::string_view cell, const char* pattern, Take take) {
    // The compiled pattern belongs to the type of `take`, not to the argument. A second call with
    // the same callable type and another pattern would still search with the first one.
    static const base::Regex kCompiled(CellPattern(pattern));
    if (!cell.empty()) Scan(cell, kCompiled, take);
}

void AddDistinct(Texts& texts, const std::string& text) {
    if (std::ranges::find(texts, text) == texts.end()) texts.push_back(text);
}

// For parsers where a repeated key is an error. Scan does not catch DuplicateKey, so matches
// before the repeat stay in the map and later ones are not read.
template <class Value>
void AddNew(Utility::Map<Value>& map, const std::string& key, Value value) {
    if (!map.emplace(key, std::move(value)).second)
        throw Utility::DuplicateKey("The key is already there: " + key);
}

// Nothing unless there are three pieces; an error as well when one is not a number.
std::optional<std::array<int, 3>> ReadChannels(std::string_view text, bool bytesOnly) {
    const Texts pieces = base::Split(text, '#');
    std::array<int, 3> channels{};
    if (pieces.size() != channels.size()) return std::nullopt;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::optional<int> value = base::ParseInt(pieces[i]);
        // With bytesOnly a number must also lie in 0 to 255; without it, 300 or -1 is passed on.
        if (!value || (bytesOnly && (*value < 0 || *value > kLargestChannel))) {
            DebugManager::LogError(base::Format("Bad colour \"{0}\"", text));
            return std::nullopt;
        }
        channels[i] = *value;
    }
    return channels;
}

}  // namespace

void Utility::String2Infos_0(std::string_view cell, base::OrderedMap<int, int>& out) {
    // Both numbers are read before emplace runs, so a bad one leaves nothing half added.
    Scan(cell, R"(([+-]?\d+)\|([+-]?\d+))", [&](Captures c) { out.emplace(c.Int(1), c.Int(2)); });
}

void Utility::String2Infos_1(std::string_view cell, Map<int>& out) {
    Scan(cell, kWordAndNumber, [&](Captures c) { out.emplace(c.Text(1), c.Int(2)); });
}

void Utility::String2Infos_1_2(std::string_view cell, Pairs<int>& out) {
    // A list of pairs keeps repeats and their order: "a|1,a|2" gives two entries for a.
    Scan(cell, kWordAndNumber, [&](Captures c) { out.emplace_back(c.Text(1), c.Int(2)); });
}

void Utility::String2Infos_2(std::string_view cell, Map<int>& out) {
    Scan(cell, kWordAndDashedPair, [&](Captures c) {
        // Tested before the draw, so a repeated key takes no number from the stream.
        if (out.contains(c.Text(1))) return;
        const auto [low, high] = c.Range();
        // Lets through an upper number at most one below the lower: 5-4 passes and draws from
        // Range(5, 5), while 5-3 is logged and skipped. Since low has no sign, low - 1 cannot
        // overflow.
        if (low - 1 > high) throw Captures::BadNumber{c.Text(0)};
        // "a|3-7" draws from Range(3, 8). The saturating add keeps the largest int from
        // overflowing.
        out.emplace(c.Text(1),
                    PvPRandomList::GetInst(kCellRollStream).Range(low, base::SaturatingAdd(high, 1)));
    });
}

void Utility::String2Infos_3(std::string_view cell, Texts& out) {
    Scan(cell, kWord, [&](Captures c) { AddDistinct(out, c.Text(1)); });
}

void Utility::String2Infos_4(std::string_view cell, Map<std::string>& out) {
    Scan(cell, R"(([-._a-zA-Z0-9]+)\|([-._a-zA-Z0-9]+))",
         [&](Captures c) { out.emplace(c.Text(1), c.Text(2)); });
}

void Utility::String2Infos_4_list(std::string_view cell, Map<Texts>& out) {
    // Repeated keys gather their values: "a|x,a|y" gives a the list x, y. Unlike in
    // String2Infos_4, a hyphen ends a name here.
    Scan(cell, R"(([._a-zA-Z0-9]+)\|([._a-zA-Z0-9]+))",
         [&](Captures c) { out[c.Text(1)].push_back(c.Text(2)); });
}

void Utility::String2Infos_5(std::string_view cell, Texts& out) {
    // The bar belongs to the set, so it does not split: "a|1+b,c" gives "a|1+b" and "c".
    Scan(cell, "([-+^*/|._a-zA-Z0-9]+)", [&](Captures c) { AddDistinct(out, c.Text(1)); });
}

void Utility::String2Infos_5(std::string_view cell, Map<IntPair>& ranges, Map<int>* rates) {
    Scan(cell, R"((\w+)\|(\d+)_(\d+)\-(\d+))", [&](Captures c) {
        if (ranges.contains(c.Text(1))) return;
        // "a|1_5-30" gives the range {1, 5} and the rate 30. The range is read before either map
        // changes, and the rate goes in before the range, so a bad number or a key already in
        // `rates` leaves both maps as they were for this match.
        const IntPair range = c.Range();
        if (rates) AddNew(*rates, c.Text(1), c.Int(4));
        ranges.emplace(c.Text(1), range);
    });
}

void Utility::String2Infos_5_2(std::string_view cell, Map<int>& out) {
    // The second number must be present for a match but is not read: "a|3-7" stores 3.
    Scan(cell, kWordAndDashedPair, [&](Captures c) { AddNew(out, c.Text(1), c.Int(2)); });
}

void Utility::String2Infos_5_3(std::string_view cell, Map<IntPair>& out) {
    Scan(cell, kWordAndRange, [&](Captures c) { AddNew(out, c.Text(1), c.Range()); });
}

void Utility::String2Infos_5_4(std::string_view cell, Pairs<IntPair>& out) {
    Scan(cell, kWordAndRange, [&](Captures c) { out.emplace_back(c.Text(1), c.Range()); });
}

void Utility::String2Infos_6(std::string_view cell, Texts& out) {
    Scan(cell, kWord, [&](Captures c) { out.push_back(c.Text(1)); });
}

void Utility::String2Infos_8(std::string_view cell, Map<std::string>& out) {
    Scan(cell, R"(([./_a-zA-Z0-9]+)\|([./_a-zA-Z0-9]+))",
         [&](Captures c) { out.emplace(c.Text(1), c.Text(2)); });
}

void Utility::String2Infos_9(std::string_view cell, Map<float>& out) {
    // The set after the bar is loose, so it also matches text such as "+-"; ParseFloat decides
    // what counts as a number.
    Scan(cell, R"((\w+)\|([-+.0-9]+))", [&](Captures c) { out.emplace(c.Text(1), c.Float(2)); });
}

void Utility::Express2Info1(std::string_view cell, Map<std::string>& out) {
    try {
        // "\w" takes in the underscore and is greedy, so the split falls at the last underscore
        // that has a word after it: "a_b_c" gives "a_b" and "c". A repeated key ends the scan with
        // a warning, and the entries before it stay.
        Scan(cell, R"((\w+)_(\w+))", [&](Captures c) { AddNew(out, c.Text(1), c.Text(2)); });
    } catch (const DuplicateKey&) {
        DebugManager::LogWarning(base::Format("Error express:{0}", cell));
    }
}

void Utility::Express2Info2(std::string_view cell, Map<std::string>& out) {
    // The value runs to the end of the line, bars included: "a|b|c" gives a the value "b|c". It
    // may be empty.
    Scan(cell, R"((\w+)\|(.*))", [&](Captures c) { out.emplace(c.Text(1), c.Text(2)); });
}

void Utility::Express2SpecificInfo(std::string_view cell, std::string_view separator,
                                   std::string_view leftPattern, std::string_view rightPattern,
                                   Map<std::string>& out) {
    // Compiled on each call because the pattern comes from the arguments. The separator is escaped
    // and matches literally; the two sides are regular expressions and must not capture groups of
    // their own, or group 2 would no longer be the right side.
    const base::Regex pattern(CellPattern(
        base::Format("({0}){1}({2})", leftPattern, base::Regex::Escape(separator), rightPattern)));
    Scan(cell, pattern, [&](Captures c) { AddNew(out, c.Text(1), c.Text(2)); });
}

std::optional<std::array<std::string, 3>> Utility::ExpressParse(std::string_view text) {
    // The two-character signs come first, or "a>=5" would be taken for ">".
    for (const char* comparison : {">=", "<=", ">", "<", "="}) {
        if (!base::Contains(text, comparison)) continue;
        Texts sides = base::SplitAny(text, comparison);
        // SplitAny cuts at each character of the sign, so "a>=5" leaves an empty piece between ">"
        // and "=". Dropping it makes the sides "a" and "5".
        std::erase(sides, "");
        if (sides.size() < 2) break;
        return std::array<std::string, 3>{sides[0], comparison, sides[1]};
    }
    return std::nullopt;
}

bool Utility::CheckExpress(float left, std::string_view comparison, float right) {
    // Equality is exact, with no tolerance for rounding.
    if (comparison == "=") return left == right;
    if (comparison == "<") return left < right;
    if (comparison == ">") return left > right;
    if (comparison == "<=") return left <= right;
    if (comparison == ">=") return left >= right;
    DebugManager::LogError("the express is not contain  <, =, >, <=, >=");
    return false;
}

bool Utility::isNumberInRange(int number, std::string_view range) {
    // No range means no limit. A range lacking a bracket on either side is refused without a log,
    // and one with unreadable numbers is refused with one.
    if (range.empty()) return true;
    const bool openBelow = base::Contains(range, "(");
    const bool openAbove = base::Contains(range, ")");
    if (!(openBelow || base::Contains(range, "[")) || !(openAbove || base::Contains(range, "]")))
        return false;

    const auto low = base::ParseInt(QorvAssetBundleUtility::StringTrim(range, openBelow ? "(" : "[", ","));
    const auto high = base::ParseInt(QorvAssetBundleUtility::StringTrim(range, ",", openAbove ? ")" : "]"));
    if (!low || !high) {
        DebugManager::LogError(base::Format("Bad range \"{0}\"", range));
        return false;
    }
    // A round bracket leaves its end out: "(3,5]" accepts 4 and 5 but not 3.
    return (openBelow ? number > *low : number >= *low) && (openAbove ? number < *high : number <= *high);
}

int Utility::ConvertToInt(std::string_view text) {
    const std::string digits = base::Replace(text, ",", "");
    // Whole numbers are tried first because a float cannot hold each int: 16777217 would come back
    // as 16777216. "1,234" gives 1234 and "3.7" gives 3.
    if (const std::optional<int> whole = base::ParseInt(digits)) return *whole;
    if (const std::optional<float> real = base::ParseFloat(digits)) return base::TruncateToInt(*real);
    if (!text.empty()) DebugManager::LogError(base::Format("can not covert string to int : {0}", text));
    return 0;
}

engine::Color Utility::String2Color(std::string_view text) {
    const auto rgb = ReadChannels(text, false);
    return rgb ? engine::Color::FromBytes((*rgb)[0], (*rgb)[1], (*rgb)[2]) : engine::kWhite;
}

engine::Color Utility::String2Color32(std::string_view text, int alpha) {
    const auto rgb = ReadChannels(text, true);
    // The mask keeps the low eight bits of alpha, so 300 becomes 44 and -1 becomes 255.
    return rgb ? engine::Color::FromBytes((*rgb)[0], (*rgb)[1], (*rgb)[2], alpha & kLargestChannel)
               : engine::kWhite;
}

}  // namespace Tavrin
