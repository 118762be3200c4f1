// The rules for the texts that the player reads.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Utf8.h"
#include "data/store/LocalizationInfo.h"
#include "engine/render/Font.h"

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

}  // namespace

void CheckTexts(TableChecker& check) {
    for (const SourceRow& text : check.Rows("Localization")) {
        CheckEveryLanguageIsWritten(check, text);
        CheckTheFontsDrawIt(check, text);
        CheckFullWidthPunctuation(check, text);
        CheckNoEnglishIsLeft(check, text);
    }
}

}  // namespace Tavrin::Content
