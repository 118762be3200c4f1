#include "kit/widgets/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/FirstUse.h"

namespace kit {
namespace {

constexpr float kWidthTolerance = 0.01f;
// Evening out the lines of a paragraph narrows its measure until this close to the narrowest that keeps its
// number of lines.
constexpr float kBalancePrecision = 0.5f;
constexpr int kBalanceSteps = 24;
// A last line that fills less of the measure than this is evened out with the others.
constexpr float kShortLastLine = 0.25f;

bool IsPrimaryLanguage(std::string_view tag, std::string_view language) {
    return tag.starts_with(language) && (tag.size() == language.size() || tag[language.size()] == '-');
}

// Chinese and Japanese are written without spaces, so a line may end after any character or phrase.
bool IsWrittenWithoutSpaces(std::string_view tag) {
    return IsPrimaryLanguage(tag, "zh") || IsPrimaryLanguage(tag, "ja");
}

bool IsHangul(char32_t c) {
    return (c >= U'\u1100' && c <= U'\u11ff') || (c >= U'\u3130' && c <= U'\u318f') ||
           (c >= U'\uac00' && c <= U'\ud7af');
}

bool IsPunctuation(char32_t c) {
    return u_ispunct(static_cast<UChar32>(c));
}

bool IsHiragana(char32_t c) {
    return c >= U'\u3041' && c <= U'\u309f';
}

bool IsKanji(char32_t c) {
    return (c >= U'\u4e00' && c <= U'\u9fff') || (c >= U'\u3400' && c <= U'\u4dbf') || c == U'\u3005';
}

// Chinese particles that close the phrase before them, which a line had better not begin with.
bool IsChineseParticle(char32_t c) {
    return std::u32string_view(U"了的吗嗎呢吧啊么麼").find(c) != std::u32string_view::npos;
}

// Endings that belong to the word before them: polite and volitional endings, the imperative of the polite
// request, and the て that joins a verb to the one helping it.
constexpr std::u32string_view kJapaneseEndings[] = {U"ます", U"ませ", U"まし", U"しょう", U"さい", U"て"};

// Japanese phrases do not begin with the kana written after a kanji (its inflection or its particle), nor
// with an ending of the word before, nor does a line end on the polite お or ご of the word after, wherever
// the phrase breaker misjudges a boundary.
bool SplitsAJapaneseWord(std::u32string_view text, size_t at) {
    const char32_t before = text[at - 1];
    if ((before == U'お' || before == U'ご') && IsKanji(text[at])) return true;
    if (!IsHiragana(text[at]) || !(IsKanji(before) || IsHiragana(before))) return false;
    if (IsKanji(before)) return true;
    const std::u32string_view rest = text.substr(at);
    return std::ranges::any_of(kJapaneseEndings,
                               [&](std::u32string_view ending) { return rest.starts_with(ending); });
}

bool IsKatakana(char32_t c) {
    return c >= U'\u30a0' && c <= U'\u30ff';
}

bool IsNumeral(char32_t c) {
    return (c >= U'0' && c <= U'9') ||
           std::u32string_view(U"〇一二三四五六七八九十百千万萬两兩").find(c) != std::u32string_view::npos;
}

// Chinese words of one character that lead the phrase after them rather than close the one before:
// conjunctions, prepositions, adverbs, modal verbs and the 请 of a request.
bool LeadsAChinesePhrase(char32_t c) {
    return std::u32string_view(
               U"与與和及或并並而但且则則若如虽雖因"
               U"在于於从從自向往对對把被将將让讓给給为為以由比当當跟按据據"
               U"就也都还還又再才只已不没沒未便即皆均仍更很太"
               U"可能会會要需应應该該请請")
               .find(c) != std::u32string_view::npos;
}

// Words of the game's texts that ICU's dictionary splits.
constexpr std::u32string_view kWordsTheDictionaryLacks[] = {U"點擊", U"点击", U"顆星", U"颗星", U"手に入"};

// One line breaker and one word breaker per language, made at their first use. Japanese lines break between
// phrases, not between any two characters.
class Breakers {
public:
    icu::BreakIterator& Lines(const std::string& tag) { return For(lines_, tag, &Breakers::MakeLines); }
    icu::BreakIterator& Words(const std::string& tag) { return For(words_, tag, &Breakers::MakeWords); }

private:
    using Made = std::map<std::string, std::unique_ptr<icu::BreakIterator>>;

    static icu::BreakIterator& For(Made& made, const std::string& tag,
                                   std::unique_ptr<icu::BreakIterator> (*make)(const std::string&)) {
        auto& breaker = made[tag];
        if (!breaker) breaker = make(tag);
        return *breaker;
    }

    static icu::Locale LocaleOf(const std::string& tag) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
        return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
    }

    static std::unique_ptr<icu::BreakIterator> Checked(icu::BreakIterator* breaker, UErrorCode status) {
        std::unique_ptr<icu::BreakIterator> held(breaker);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("no text breaker: ") + u_errorName(status));
        return held;
    }

    static std::unique_ptr<icu::BreakIterator> MakeLines(const std::string& tag) {
        icu::Locale locale = LocaleOf(tag);
        UErrorCode status = U_ZERO_ERROR;
        if (IsPrimaryLanguage(tag, "ja")) locale.setUnicodeKeywordValue("lw", "phrase", status);
        status = U_ZERO_ERROR;
        return Checked(icu::BreakIterator::createLineInstance(locale, status), status);
    }

    static std::unique_ptr<icu::BreakIterator> MakeWords(const std::string& tag) {
        UErrorCode status = U_ZERO_ERROR;
        return Checked(icu::BreakIterator::createWordInstance(LocaleOf(tag), status), status);
    }

    Made lines_;
    Made words_;
};

// A paragraph in the UTF-16 units that ICU reads, with the character of each unit.
struct Units {
    Units(std::u32string_view text, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            units.append(static_cast<UChar32>(text[i]));
            characterAt.resize(units.length(), i);
        }
        characterAt.push_back(end);
    }

    // The characters before which the breaker finds a boundary, inside the paragraph.
    std::vector<size_t> Boundaries(icu::BreakIterator& breaker) const {
        breaker.setText(units);
        std::vector<size_t> found;
        for (int32_t unit = breaker.next(); unit != icu::BreakIterator::DONE && unit < units.length();
             unit = breaker.next())
            found.push_back(characterAt[unit]);
        return found;
    }

    icu::UnicodeString units;
    std::vector<size_t> characterAt;  // Of each unit, and one past the end.
};

// Indexes of the characters in [begin, end) before which a line may break.
std::vector<size_t> BreakOpportunities(std::u32string_view text, size_t begin, size_t end,
                                       const std::string& language) {
    std::vector<size_t> opportunities =
        Units(text, begin, end).Boundaries(base::FirstUse<Breakers>().Lines(language));
    std::erase_if(opportunities, [&](size_t at) {
        // Korean keeps its words whole, as ICU's rules do not: beside a syllable, a line breaks only after a
        // space, never between a closing mark and the particle fixed to it (등)을).
        if (IsPrimaryLanguage(language, "ko"))
            return (IsHangul(text[at - 1]) || IsHangul(text[at])) && text[at - 1] != U' ';
        if (IsPrimaryLanguage(language, "ja")) return SplitsAJapaneseWord(text, at);
        if (IsPrimaryLanguage(language, "zh")) return IsChineseParticle(text[at]);
        return false;
    });
    return opportunities;
}

// Whether a line that ends before `at` splits a word that a reader takes as one: in Chinese and Japanese, a
// word of ICU's dictionary or of the list above, a number and its counter (十三篇); in Chinese a character
// that the dictionary leaves alone and the word before it, for the dictionary falls apart into single
// characters where it lacks a word (账号, 轻甲, 虎牢关, 文件夹), unless the character leads a phrase (与,
// 请), and then it keeps to the word after it; in Japanese a compound of kanji (最高記録), a katakana word
// and the kanji after it (クラウド上), a compound verb (書き込む, 取り消す), and a verb's joining て and the
// いる that goes on from it (ふさいでいる); in Korean, a word of one syllable and the word that it leads into
// (낼 수 있습니다, 적 막사), and a bound noun and the word before it (찾을 수).
class WordSplits {
public:
    WordSplits(std::u32string_view text, size_t begin, size_t end, const std::string& language)
        : text_(text), begin_(begin), language_(language) {
        if (!IsWrittenWithoutSpaces(language)) return;
        wordStarts_ = Units(text, begin, end).Boundaries(base::FirstUse<Breakers>().Words(language));
        wordStarts_.insert(wordStarts_.begin(), begin);
        wordStarts_.push_back(end);
        const std::u32string_view paragraph = text.substr(begin, end - begin);
        for (const std::u32string_view word : kWordsTheDictionaryLacks) {
            for (size_t found = paragraph.find(word); found != paragraph.npos;
                 found = paragraph.find(word, found + 1))
                listed_.emplace_back(begin + found, begin + found + word.size());
        }
    }

    bool operator()(size_t at) const {
        const char32_t before = text_[at - 1];
        const char32_t after = text_[at];
        if (IsPrimaryLanguage(language_, "ko"))
            return before == U' ' && (FollowsASyllable(at) || LeadsABoundNoun(at));
        if (!IsWrittenWithoutSpaces(language_)) return false;
        if (!std::ranges::binary_search(wordStarts_, at)) return true;
        if (std::ranges::any_of(listed_,
                                [&](const auto& word) { return at > word.first && at < word.second; }))
            return true;
        if (IsNumeral(before) && IsKanji(after)) return true;
        if (IsPrimaryLanguage(language_, "zh"))
            return IsKanji(before) && IsKanji(after) &&
                   (EndsALeadingCharacter(at) || BeginsALoneCharacter(at));
        return ((IsKanji(before) || IsKatakana(before)) && IsKanji(after)) || InACompoundVerb(at) ||
               BeforeAHelpingIru(at);
    }

private:
    // Before a word of one character that does not lead a phrase: it closes the word before it.
    bool BeginsALoneCharacter(size_t at) const {
        return *std::ranges::upper_bound(wordStarts_, at) == at + 1 && !LeadsAChinesePhrase(text_[at]);
    }

    // After a word of one character that leads a phrase.
    bool EndsALeadingCharacter(size_t at) const {
        return std::ranges::binary_search(wordStarts_, at - 1) && LeadsAChinesePhrase(text_[at - 1]);
    }

    // Between the stem of a verb and the verb that it is compounded with: a kanji and the kana that ends its
    // stem (書き, 取り, 受け), then a kanji. A particle there (星を得る, 手に入る) begins no compound.
    bool InACompoundVerb(size_t at) const {
        return at >= begin_ + 2 && IsKanji(text_[at - 2]) && IsKanji(text_[at]) &&
               std::u32string_view(U"きぎしじちびみりいけげせぜねべめれえ").find(text_[at - 1]) !=
                   std::u32string_view::npos;
    }

    // After the て or で that joins a verb to the いる of its lasting state (ふさいでいる, 待っています).
    bool BeforeAHelpingIru(size_t at) const {
        const std::u32string_view rest = text_.substr(at);
        const bool iru = rest.starts_with(U"い") && rest.size() > 1 &&
                         std::u32string_view(U"るたまな").find(rest[1]) != std::u32string_view::npos;
        return iru && at >= begin_ + 2 && (text_[at - 1] == U'て' || text_[at - 1] == U'で') &&
               (IsHiragana(text_[at - 2]) || IsKanji(text_[at - 2]));
    }

    // After a word of one syllable.
    bool FollowsASyllable(size_t at) const {
        return at >= begin_ + 2 && IsHangul(text_[at - 2]) && (at == begin_ + 2 || !IsHangul(text_[at - 3]));
    }

    // Before a noun such as the 수 of 찾을 수 없다, which belongs to the word before it.
    bool LeadsABoundNoun(size_t at) const {
        const bool alone = at + 1 == text_.size() || !IsHangul(text_[at + 1]);
        return alone && std::u32string_view(U"수줄것").find(text_[at]) != std::u32string_view::npos;
    }

    std::u32string_view text_;
    size_t begin_;
    const std::string& language_;
    std::vector<size_t> wordStarts_;
    std::vector<std::pair<size_t, size_t>> listed_;
};

float WidthOf(size_t first, size_t last, const CharacterWidth& widthOf) {
    float width = 0;
    for (size_t i = first; i < last; ++i) width += widthOf(i);
    return width;
}

bool FitsOnALine(size_t first, size_t last, float maxWidth, const CharacterWidth& widthOf) {
    return WidthOf(first, last, widthOf) <= maxWidth + kWidthTolerance;
}

void DropOpportunitiesInside(size_t first, size_t last, std::vector<size_t>& opportunities) {
    std::erase_if(opportunities, [&](size_t at) { return at > first && at < last; });
}

// Drops the opportunities inside each kept phrase that fits on a line.
void KeepPhrasesWhole(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                      const CharacterWidth& widthOf, const std::vector<std::u32string>& phrases,
                      std::vector<size_t>& opportunities) {
    const std::u32string_view paragraph = text.substr(begin, end - begin);
    for (const std::u32string& phrase : phrases) {
        if (phrase.empty()) continue;
        for (size_t found = paragraph.find(phrase); found != paragraph.npos;
             found = paragraph.find(phrase, found + 1)) {
            const size_t first = begin + found;
            const size_t last = first + phrase.size();
            if (FitsOnALine(first, last, maxWidth, widthOf))
                DropOpportunitiesInside(first, last, opportunities);
        }
    }
}

constexpr std::u32string_view kSchemeEnd = U"://";

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool IsSchemeCharacter(char32_t c) {
    return IsAsciiLetterOrDigit(c) || c == U'+' || c == U'-' || c == U'.';
}

// Parentheses are left out: an address in a sentence is more often set in them than holds them.
bool IsAddressCharacter(char32_t c) {
    return IsAsciiLetterOrDigit(c) ||
           std::u32string_view(U"-._~:/?#[]@!$&'*+,;=%").find(c) != std::u32string_view::npos;
}

// Punctuation that ends the sentence around an address rather than the address.
bool IsSentencePunctuation(char32_t c) {
    return std::u32string_view(U".,;:!?'").find(c) != std::u32string_view::npos;
}

// An address such as https://example.com:8888/a/b: [first, last), and where its path begins.
struct Address {
    size_t first;
    size_t last;
    size_t path;
};

std::vector<Address> AddressesIn(std::u32string_view text, size_t begin, size_t end) {
    std::vector<Address> found;
    const std::u32string_view paragraph = text.substr(0, end);
    for (size_t mark = paragraph.find(kSchemeEnd, begin); mark != paragraph.npos;
         mark = paragraph.find(kSchemeEnd, mark + 1)) {
        if (!found.empty() && mark < found.back().last) continue;
        size_t first = mark;
        while (first > begin && IsSchemeCharacter(text[first - 1])) --first;
        while (first < mark && !IsAsciiLetterOrDigit(text[first])) ++first;
        size_t last = mark + kSchemeEnd.size();
        while (last < end && IsAddressCharacter(text[last])) ++last;
        while (last > mark + kSchemeEnd.size() && IsSentencePunctuation(text[last - 1])) --last;
        if (first == mark || last == mark + kSchemeEnd.size()) continue;
        const size_t path = paragraph.substr(0, last).find(U'/', mark + kSchemeEnd.size());
        found.push_back({first, last, std::min(path, last)});
    }
    return found;
}

// An address breaks nowhere while it fits on a line; a longer one breaks only before a slash of its path,
// and is cut where a part of it is still too long.
void KeepAddressesWhole(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                        const CharacterWidth& widthOf, std::vector<size_t>& opportunities) {
    for (const Address& address : AddressesIn(text, begin, end)) {
        DropOpportunitiesInside(address.first, address.last, opportunities);
        if (FitsOnALine(address.first, address.last, maxWidth, widthOf)) continue;
        for (size_t at = address.path; at < address.last; ++at) {
            if (text[at] == U'/' && text[at - 1] != U'/') opportunities.push_back(at);
        }
        std::ranges::sort(opportunities);
    }
}

// A run in straight double quotes with no space in it, such as a user id, is quoted as it is written: it
// breaks nowhere while it fits on a line.
void KeepQuotedRunsWhole(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                         const CharacterWidth& widthOf, std::vector<size_t>& opportunities) {
    const std::u32string_view paragraph = text.substr(0, end);
    for (size_t open = paragraph.find(U'"', begin); open != paragraph.npos;) {
        const size_t close = paragraph.find(U'"', open + 1);
        if (close == paragraph.npos) return;
        const std::u32string_view quoted = paragraph.substr(open, close + 1 - open);
        if (quoted.find_first_of(U" \u3000") == quoted.npos &&
            FitsOnALine(open, close + 1, maxWidth, widthOf))
            DropOpportunitiesInside(open, close + 1, opportunities);
        open = paragraph.find(U'"', close + 1);
    }
}

// Where a line may break, and which of those places split a word.
struct Opportunities {
    std::vector<size_t> all;
    std::vector<size_t> insideWords;  // A sorted part of `all`.

    bool SplitsAWord(size_t at) const { return std::ranges::binary_search(insideWords, at); }
};

class ParagraphBreaker {
public:
    ParagraphBreaker(std::u32string_view text, size_t begin, size_t end, const CharacterWidth& widthOf,
                     Opportunities opportunities)
        : text_(text),
          begin_(begin),
          end_(end),
          widthOf_(widthOf),
          opportunities_(std::move(opportunities)) {}

    // The same paragraph, breaking only after punctuation: at the ends of its clauses.
    ParagraphBreaker AtClauseEnds() const {
        Opportunities clauseEnds = opportunities_;
        std::erase_if(clauseEnds.all, [&](size_t at) { return !IsPunctuation(text_[at - 1]); });
        return {text_, begin_, end_, widthOf_, std::move(clauseEnds)};
    }

    // Fills each line as far as it goes.
    std::vector<TextLine> Break(float maxWidth) const {
        std::vector<TextLine> lines;
        size_t begin = begin_;
        do {
            TextLine line = LineFrom(begin, maxWidth);
            begin = line.end;
            while (line.end > line.begin && text_[line.end - 1] == U' ') --line.end;
            line.width = WidthOf(line.begin, line.end, widthOf_);
            lines.push_back(line);
        } while (begin < end_);
        return lines;
    }

    // The narrowest measure that needs no more lines than `maxWidth` does and splits no word, which evens
    // out their lengths.
    float BalancedWidth(float maxWidth, size_t lineCount) const {
        float narrow = 0;
        float wide = maxWidth;
        for (int step = 0; step < kBalanceSteps && wide - narrow > kBalancePrecision; ++step) {
            const float middle = (narrow + wide) / 2;
            const std::vector<TextLine> lines = Break(middle);
            const bool keeps = lines.size() <= lineCount && std::ranges::none_of(lines, &TextLine::cut);
            (keeps ? wide : narrow) = middle;
        }
        return wide;
    }

private:
    // The line that starts at `begin`: up to the last opportunity between words that lets it fit; else, when
    // a word is longer than the line, up to the last opportunity inside it, or where it overflows, and cut.
    // It takes at least one character.
    TextLine LineFrom(size_t begin, float maxWidth) const {
        auto next = std::ranges::upper_bound(opportunities_.all, begin);
        size_t betweenWords = begin;
        size_t insideAWord = begin;
        float width = 0;
        float inked = 0;  // Without the spaces at the end.
        for (size_t i = begin; i < end_; ++i) {
            if (next != opportunities_.all.end() && *next == i) {
                if (inked <= maxWidth + kWidthTolerance)
                    (opportunities_.SplitsAWord(i) ? insideAWord : betweenWords) = i;
                ++next;
            }
            width += widthOf_(i);
            if (text_[i] != U' ') inked = width;
            if (inked > maxWidth + kWidthTolerance && i > begin) {
                if (betweenWords > begin) return {begin, betweenWords};
                return {begin, insideAWord > begin ? insideAWord : i, 0, true};
            }
        }
        return {begin, end_};
    }

    std::u32string_view text_;
    size_t begin_;
    size_t end_;
    const CharacterWidth& widthOf_;
    Opportunities opportunities_;
};

// A line of one character and its punctuation, or one that fills little of the measure.
bool IsShort(std::u32string_view text, const TextLine& line, float maxWidth) {
    const auto characters = std::count_if(text.begin() + line.begin, text.begin() + line.end,
                                          [](char32_t c) { return !IsPunctuation(c); });
    return characters <= 1 || line.width < kShortLastLine * maxWidth;
}

bool EndsInAShortLine(std::u32string_view text, const std::vector<TextLine>& lines, float maxWidth) {
    return lines.size() >= 2 && IsShort(text, lines.back(), maxWidth);
}

// The lines of a paragraph, each as full as it goes; in Chinese and Japanese evened out rather than end in a
// short line: at the ends of clauses where that keeps every line long enough, else between any two words.
std::vector<TextLine> SetLines(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                               const CharacterWidth& widthOf, const std::string& language,
                               Opportunities opportunities) {
    const ParagraphBreaker breaker(text, begin, end, widthOf, std::move(opportunities));
    const std::vector<TextLine> lines = breaker.Break(maxWidth);
    if (!IsWrittenWithoutSpaces(language) || !EndsInAShortLine(text, lines, maxWidth)) return lines;
    const ParagraphBreaker clauses = breaker.AtClauseEnds();
    std::vector<TextLine> byClauses = clauses.Break(clauses.BalancedWidth(maxWidth, lines.size()));
    const bool clausesServe =
        byClauses.size() <= lines.size() && std::ranges::none_of(byClauses, [&](const TextLine& line) {
            return line.cut || IsShort(text, line, maxWidth);
        });
    return clausesServe ? byClauses : breaker.Break(breaker.BalancedWidth(maxWidth, lines.size()));
}

// A paragraph breaks inside a word only where the word is longer than a line.
std::vector<TextLine> BreakParagraph(std::u32string_view text, size_t begin, size_t end, float maxWidth,
                                     const CharacterWidth& widthOf, const LineRules& rules) {
    Opportunities opportunities{BreakOpportunities(text, begin, end, rules.language)};
    KeepPhrasesWhole(text, begin, end, maxWidth, widthOf, rules.keptWhole, opportunities.all);
    KeepAddressesWhole(text, begin, end, maxWidth, widthOf, opportunities.all);
    KeepQuotedRunsWhole(text, begin, end, maxWidth, widthOf, opportunities.all);
    std::ranges::copy_if(opportunities.all, std::back_inserter(opportunities.insideWords),
                         WordSplits(text, begin, end, rules.language));
    return SetLines(text, begin, end, maxWidth, widthOf, rules.language, std::move(opportunities));
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth, const CharacterWidth& widthOf,
                                 const LineRules& rules) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    while (true) {
        const size_t end = std::min(text.find(U'\n', begin), text.size());
        std::ranges::move(BreakParagraph(text, begin, end, maxWidth, widthOf, rules),
                          std::back_inserter(lines));
        if (end == text.size()) return lines;
        begin = end + 1;
        if (begin == text.size()) {
            lines.push_back({begin, begin});
            return lines;
        }
    }
}

}  // namespace kit
