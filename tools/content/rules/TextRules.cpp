// The rules for the texts that the player reads.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "data/store/LocalizationInfo.h"
#include "engine/render/Font.h"
#include "engine/resources/Paths.h"

namespace Tavrin::Content {
namespace {

std::vector<eLocalLanguage> Languages() {
    std::vector<eLocalLanguage> languages = base::EnumValues<eLocalLanguage>();
    std::erase(languages, eLocalLanguage::none);
    return languages;
}

// A language whose text is empty on purpose is named in the row's column "blank".
void CheckEveryLanguageIsWritten(TableChecker& check, const SourceRow& text) {
    const std::vector<std::string> blank = Entries(text, kBlankLanguages);
    std::vector<std::string> missing;
    for (const eLocalLanguage language : Languages()) {
        const std::string column = base::EnumName(language);
        if (text[column].empty() && std::ranges::count(blank, column) == 0) missing.push_back(column);
    }
    if (!missing.empty())
        check.Expect(false, text,
                     fmt::format("{} has no text in {}", text["name"], fmt::join(missing, ", ")));
}

// A character that no font has would show as a box.
void CheckTheFontsDrawIt(TableChecker& check, const SourceRow& text) {
    for (const eLocalLanguage language : Languages()) {
        const std::string column = base::EnumName(language);
        for (const char32_t character : base::ToUtf32(text[column])) {
            if (engine::Font::CanDraw(character)) continue;
            check.Expect(
                false, text,
                fmt::format("{} in {} has {} (U+{:04X}), which no font draws", text["name"], column,
                            base::ToUtf8(std::u32string{character}), static_cast<uint32_t>(character)));
            break;
        }
    }
}

bool IsFullWidth(char32_t character) {
    return (character >= U'\u2e80' && character <= U'\u9fff') ||
           (character >= U'\uf900' && character <= U'\ufaff') ||
           (character >= U'\uff00' && character <= U'\uffef');
}

// Chinese and Japanese set their punctuation full-width: "（困难）", not "(困难)".
void CheckFullWidthPunctuation(TableChecker& check, const SourceRow& text) {
    static constexpr std::u32string_view kHalfWidth = U"()!?:;,";
    for (const eLocalLanguage language : {eLocalLanguage::chs, eLocalLanguage::cht, eLocalLanguage::jp}) {
        const std::string column = base::EnumName(language);
        const std::u32string characters = base::ToUtf32(text[column]);
        for (size_t i = 0; i < characters.size(); ++i) {
            if (kHalfWidth.find(characters[i]) == std::u32string_view::npos) continue;
            const bool besideFullWidth = (i > 0 && IsFullWidth(characters[i - 1])) ||
                                         (i + 1 < characters.size() && IsFullWidth(characters[i + 1]));
            if (!besideFullWidth) continue;
            check.Expect(false, text,
                         fmt::format("{} in {} has a half-width \"{}\" where it wants a full-width one",
                                     text["name"], column, base::ToUtf8(std::u32string{characters[i]})));
            break;
        }
    }
}

// The ellipsis of Chinese and Japanese sits at mid-height (管理⋯⋯); "…" is drawn by the Latin face, on the
// baseline.
void CheckTheEllipsisIsCentred(TableChecker& check, const SourceRow& text) {
    for (const eLocalLanguage language : {eLocalLanguage::chs, eLocalLanguage::cht, eLocalLanguage::jp}) {
        const std::string column = base::EnumName(language);
        if (text[column].find("…") == std::string::npos) continue;
        check.Expect(
            false, text,
            fmt::format("{} in {} sets \"…\" on the baseline where it wants \"⋯\"", text["name"], column));
    }
}

bool EndsASentence(std::string_view text) {
    return std::ranges::any_of(std::array{"。", "！", "？"},
                               [&](const char* mark) { return text.ends_with(mark); });
}

// The two Chinese scripts are one text in two forms: where one closes a sentence with a full stop, the other
// closes it too.
void CheckChineseSentencesEndAlike(TableChecker& check, const SourceRow& text) {
    static constexpr std::string_view kFullStop = "。";
    for (const auto& [stopped, other] : {std::pair{"cht", "chs"}, std::pair{"chs", "cht"}}) {
        if (!text[stopped].ends_with(kFullStop) || EndsASentence(text[other])) continue;
        check.Expect(
            false, text,
            fmt::format("{} ends with \"{}\" in {} but not in {}", text["name"], kFullStop, stopped, other));
    }
}

// Korean fits a particle to the word before it. A blank takes one after the noun that names it, in brackets
// (버전({0})을), never both forms of the particle ({0}을(를)).
void CheckKoreanParticlesAreChosen(TableChecker& check, const SourceRow& text) {
    static constexpr std::string_view kBothForms[] = {"(이)", "(가)", "(을)", "(를)", "(은)",
                                                      "(는)", "(으)", "(과)", "(와)"};
    for (const std::string_view form : kBothForms) {
        if (text["kr"].find(form) == std::string::npos) continue;
        check.Expect(false, text,
                     fmt::format("{} in kr leaves the particle {} to the reader", text["name"], form));
        return;
    }
}

bool IsHangulSyllable(char32_t character) {
    return character >= U'\uac00' && character <= U'\ud7a3';
}

// A particle that takes one form after a final consonant and another after a vowel (은/는, 이/가, 로/으로...)
// cannot follow a blank: what fills it is not known. The noun that names the blank takes it instead
// (버전({0})을). A quotation mark around the blank does not change that ("{0}" 파일을).
void CheckNoParticleFollowsABlank(TableChecker& check, const SourceRow& text) {
    static const std::u32string kTwoFormed[] = {
        U"은",     U"는",     U"이",   U"가",   U"을",     U"를",   U"과",     U"와",     U"으로",
        U"로",     U"이나",   U"나",   U"이며", U"며",     U"이라", U"라",     U"이랑",   U"랑",
        U"이란",   U"란",     U"아",   U"야",   U"으로서", U"로서", U"으로써", U"로써",   U"으로부터",
        U"로부터", U"이라고", U"라고", U"이든", U"든",     U"이고", U"이다",   U"이에요", U"예요"};
    const std::u32string characters = base::ToUtf32(text["kr"]);
    for (size_t close = characters.find(U'}'); close != std::u32string::npos;
         close = characters.find(U'}', close + 1)) {
        const size_t open = characters.rfind(U'{', close);
        const bool isBlank = open != std::u32string::npos && close > open + 1 &&
                             std::all_of(characters.begin() + open + 1, characters.begin() + close,
                                         [](char32_t c) { return c >= U'0' && c <= U'9'; });
        if (!isBlank) continue;
        constexpr std::u32string_view kClosingQuotes = U"\"'”’」』";
        size_t start = close + 1;
        while (start < characters.size() && kClosingQuotes.find(characters[start]) != kClosingQuotes.npos)
            ++start;
        size_t end = start;
        while (end < characters.size() && IsHangulSyllable(characters[end])) ++end;
        const std::u32string word = characters.substr(start, end - start);
        if (std::ranges::find(kTwoFormed, word) == std::end(kTwoFormed)) continue;
        check.Expect(
            false, text,
            fmt::format("{} in kr fixes the particle {} to whatever {} holds", text["name"],
                        base::ToUtf8(word), base::ToUtf8(characters.substr(open, close + 1 - open))));
        return;
    }
}

// Text copied from English into a language of other letters has not been translated, unless the row's column
// "asEnglish" names the language.
void CheckNoEnglishIsLeft(TableChecker& check, const SourceRow& text) {
    const std::vector<std::string> kept = Entries(text, kAsEnglishLanguages);
    const std::string english = text["en"];
    if (std::ranges::none_of(english, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return;
    for (const eLocalLanguage language :
         {eLocalLanguage::chs, eLocalLanguage::cht, eLocalLanguage::jp, eLocalLanguage::kr}) {
        const std::string column = base::EnumName(language);
        if (text[column] == english && std::ranges::count(kept, column) == 0)
            check.Expect(false, text, fmt::format("{} in {} is the English text", text["name"], column));
    }
}

// A game word, by the name that one language gives it and the names that it must not be given, except in the
// texts where an other name names another thing (攻城 is a fight mode's old name and a kind of damage).
struct Term {
    std::string name;
    std::vector<std::string> others;
    std::vector<std::string> besides;
};

using Glossary = std::vector<Term>;

// content/glossary/<language>.tsv, with the columns `name`, `not` and `besides` (text keys); a language may
// have none.
Glossary GlossaryOf(eLocalLanguage language) {
    const std::string file = engine::Paths::Content() / "glossary" / (base::EnumName(language) + ".tsv");
    Glossary glossary;
    if (!base::FileExists(file)) return glossary;
    for (const SourceRow& row : ParseTsv(ReadSourceFile(file), file))
        glossary.push_back({row["name"], Entries(row, "not"), Entries(row, "besides")});
    return glossary;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80);
}

// Where `text` has `part`, which in letters of the Latin alphabet must be a whole word.
bool Holds(std::string_view text, std::string_view part) {
    const bool inLetters = !part.empty() && !(part.front() & 0x80);
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        const size_t end = at + part.size();
        if (!inLetters) return true;
        if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end]))) return true;
    }
    return false;
}

// One word, one name: a text may not call a word of the glossary by another name. An other name that is part
// of the chosen one ("デイリー" in "デイリー報酬") counts only where it stands apart from it.
void CheckTheGlossaryIsKept(TableChecker& check, const SourceRow& text, eLocalLanguage language,
                            const Glossary& glossary) {
    const std::string column = base::EnumName(language);
    for (const Term& term : glossary) {
        if (std::ranges::count(term.besides, text["name"]) != 0) continue;
        const std::string apart = base::Replace(text[column], term.name, "\t");
        for (const std::string& other : term.others) {
            if (!Holds(apart, other)) continue;
            check.Expect(false, text,
                         fmt::format("{} in {} says \"{}\" where the glossary names the word \"{}\"",
                                     text["name"], column, other, term.name));
        }
    }
}

}  // namespace

void CheckTexts(TableChecker& check) {
    std::vector<std::pair<eLocalLanguage, Glossary>> glossaries;
    for (const eLocalLanguage language : Languages()) glossaries.emplace_back(language, GlossaryOf(language));
    for (const SourceRow& text : check.Rows("Localization")) {
        CheckEveryLanguageIsWritten(check, text);
        CheckTheFontsDrawIt(check, text);
        CheckFullWidthPunctuation(check, text);
        CheckTheEllipsisIsCentred(check, text);
        CheckChineseSentencesEndAlike(check, text);
        CheckKoreanParticlesAreChosen(check, text);
        CheckNoParticleFollowsABlank(check, text);
        CheckNoEnglishIsLeft(check, text);
        for (const auto& [language, glossary] : glossaries)
            CheckTheGlossaryIsKept(check, text, language, glossary);
    }
}

}  // namespace Tavrin::Content
