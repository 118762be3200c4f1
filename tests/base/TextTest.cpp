/*
 * Checks the text helpers: enum names, splitting and formatting, number parsing and printing,
 * UTF-8, regular expressions and dates. Parsers take a whole text or give nothing, while
 * arithmetic and calendar steps that leave their range stop at its end or wrap, as their names
 * say. Many cases sit right at a limit, where a rounding or a shortcut would show.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace base {
namespace {

using testing::ElementsAre;

// The values come out as -1, 0, 4, 20 and 21: both is 4 | 16, and last counts on from it. The
// underscore of friend_ only avoids the keyword and is dropped from the name.
BASE_ENUM(Side, none = -1, own, friend_ = 1 << 2, both = friend_ | 0x10, last, );

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_THAT(EnumValues<Side>(),
                ElementsAre(Side::none, Side::own, Side::friend_, Side::both, Side::last));
    EXPECT_EQ(EnumName(Side::friend_), "friend");
    EXPECT_EQ(EnumName(Side{9}), "9");
    EXPECT_EQ(ParseEnum<Side>(" last "), Side::last);
    EXPECT_EQ(ParseEnum<Side>("4"), Side::friend_);
    EXPECT_EQ(ParseEnum<Side>("OWN"), std::nullopt);
    EXPECT_EQ(ParseEnum<Side>("OWN", true), Side::own);
}

TEST(Text, SplitsAndTrims) {
    EXPECT_THAT(Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    // A final line break ends the last line and does not start an empty one, unlike the separator
    // in Split.
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, FormatsPlaceholders) {
    EXPECT_EQ(Format("{1}{0} {2} {3:D2} {3,3}|{{{0}}}", "a", true, Side::own, 7), "Truea own 07   7|{a}");
    // An inserted argument is not scanned for placeholders again, and a placeholder without an
    // argument stays as written.
    EXPECT_EQ(Format("{0} {5} {x} {", "{0}"), "{0} {5} {x} {");
    EXPECT_EQ(Format("{0:s}", DateTime(2024, 3, 5, 7, 8, 9)), "2024-03-05T07:08:09");
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "2147483648", "+-1", "1x"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseFloat("-.5e1"), -5);
    for (const char* text : {"inf", "1.2.3", "+", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Numbers, AWholeValueIsReadHoweverItIsWritten) {
    // The digits must be handled exactly: a double would round 9.223372036854775807e18 up beyond
    // the largest 64-bit value, and would take 200.0000000000000000001 for 200.
    const std::pair<const char*, std::int64_t> whole[] = {
        {"200", 200},
        {"200.0", 200},
        {"2e2", 200},
        {"200.00", 200},
        {"2.00E+2", 200},
        {"20000e-2", 200},
        {" -0.0 ", 0},
        {"0.002e3", 2},
        {"-1e18", -1'000'000'000'000'000'000},
        {"9.223372036854775807e18", 9'223'372'036'854'775'807}};
    for (const auto& [text, value] : whole) EXPECT_EQ(ParseWholeNumber(text), value) << text;
    for (const char* text : {"200.5", "200.0000000000000000001", "2e-1", "1e19", "9.3e18", "1e999999999999",
                             "", "e2", "2e", "1.2.3", "+-1", "NaN", "Infinity", "0x10", "2 00"}) {
        EXPECT_FALSE(ParseWholeNumber(text)) << text;
    }
}

TEST(Numbers, PrintAsTheyRead) {
    // Rounding goes by the short decimal form, halves away from zero: 2.675f is stored slightly
    // below 2.675 and still prints as 2.68. A result of zero loses its minus sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},       {1 / 3.0f, "", "0.3333333"}, {1.5e10f, "", "1.5E+10"},
        {-0.0f, "", "0"},        {2.675f, "f2", "2.68"},      {2.5f, "f0", "3"},
        {99.96f, "F1", "100.0"}, {-0.004f, "F2", "0.00"},     {0.005f, "F2", "0.01"},
        {1.5f, "0.##", "1.5"},   {0.256f, "0%", "26%"},       {-1234567, "N0", "-1,234,567"},
    };
    for (const auto& [value, form, text] : cases) EXPECT_EQ(FormatFloat(value, form), text);
    EXPECT_EQ(FormatInteger(-5, "D3"), "-005");
    EXPECT_EQ(FormatInteger(-1, "X2"), "FFFFFFFF");
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToInt(INFINITY), kMost);
    // Here halves go to the even neighbour, unlike in FormatFloat.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5)}), ElementsAre(0, 2, -2));
    EXPECT_EQ(WrappingAdd(kMost, 1), -kMost - 1);
    EXPECT_EQ(SaturatingMul(kMost, -2), -kMost - 1);
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Utf8Length("a关😀"), 3);
    EXPECT_EQ(Utf8Substring("a关😀b", 1, 2), "关😀");
    EXPECT_EQ(Utf8Shortened("a关😀b", 4), "a关😀b");
    // The ellipsis counts towards the limit, so a limit of 3 leaves two characters of the text.
    EXPECT_EQ(Utf8Shortened("a关😀b", 3), "a关…");
    EXPECT_EQ(ToUtf16("a关😀"), u"a关😀");
    EXPECT_EQ(ToUtf8(u"a关😀"), "a关😀");
    // In order: an overlong form, a surrogate, and a character cut off before its last byte.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE5\x85"}) EXPECT_FALSE(IsValidUtf8(bad));
}

TEST(Regex, KnowsUnicodeAndGroups) {
    // A group that took no part gives an empty string, so the groups after it would keep their
    // numbers.
    EXPECT_EQ(Regex(R"((\w+)\|(\d)(x)?)").Find("; 关羽|3")->groups,
              (std::vector<std::string>{"关羽|3", "关羽", "3", ""}));
    EXPECT_EQ(Regex("([+*])").Replace("1+2*3", " ${1}$$ "), "1 +$ 2 *$ 3");
    // The empty matches before 关 and at the end are replaced as well as the x, and the search
    // steps over 关 whole, not byte by byte.
    EXPECT_EQ(Regex("x*").Replace("关x", "-"), "-关--");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(DateTime, KeepsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709251198);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.AddSeconds(2).ToString("yyyyMMdd hh:mm tt"), "20240301 12:00 AM");
    // February 2025 has no 29th, so the day is cut back to the 28th.
    EXPECT_EQ(leapDay.AddMonths(12).Date(), DateTime(2025, 2, 28));
    // Steps beyond year 1 or year 9999 stop at the end of the range, while a date that does not
    // exist throws.
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).Ticks(), 0);
    EXPECT_EQ(leapDay.AddDays(1e30).Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesWhatItPrints) {
    const DateTime time(2026, 1, 3, 14, 5, 0);
    for (const std::string& text : {time.ToString(), time.ToString("s"), std::string("2026/1/3 2:05 PM")}) {
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
    EXPECT_EQ(DateTime::ParseExact("20260103", "yyyyMMdd"), time.Date());
    EXPECT_FALSE(DateTime::Parse("2026-13-01"));
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5")->ToString(), "-1.02:03:04.5000000");
}

}  // namespace
}  // namespace base
