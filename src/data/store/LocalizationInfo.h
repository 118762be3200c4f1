#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "data/store/DataIndex.h"

namespace Tavrin {

// Each name is a column of the table "Localization".
BASE_ENUM(eLocalLanguage, none, chs, cht, en, jp, sp, kr);

// A row of "Localization", and the way to every text that the player reads. Keys are trimmed; one that the
// table lacks gives "empty:" and the key, so that it shows on the screen.
class LocalizationInfo : public DataInfo {
public:
    static DataStrIndex<LocalizationInfo>& datasByName();

    static std::string getText(std::string_view key);
    // Fills "{0}", "{1}" and so on.
    static std::string getTextWithParam(std::string_view key, const std::vector<std::string>& values);
    static bool hasText(std::string_view key);

    // `none` until the first text is read, which settles it for the process.
    static eLocalLanguage language();
    static void SetLanguage(eLocalLanguage language);
    // The account's choice, or else the device's language.
    static eLocalLanguage PreferredLanguage();
    // As BCP 47 names it: "zh-Hant", "ja"; empty for `none`.
    static std::string LanguageTag(eLocalLanguage language);

    const std::string& text() const;
};

}  // namespace Tavrin
