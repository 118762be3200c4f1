#include "data/store/LocalizationInfo.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Art.h"
#include "kit/widgets/text/TextLanguage.h"
#include "player/account/TavrinClientManager.h"

namespace Tavrin {
namespace {

constexpr char kMissingPrefix[] = "empty:";

eLocalLanguage& CurrentLanguage() {
    return base::FirstUse<eLocalLanguage, LocalizationInfo>();
}

struct LocaleChecked {};

eLocalLanguage DeviceLanguage() {
    // Said once, when the language is first chosen, before the game falls back to the system's language.
    static_cast<void>(base::FirstUse<bool, LocaleChecked>(base::Scope::Process, [] {
        if (const std::optional<std::string> problem = engine::Device::LocaleProblem())
            engine::Log::Warning(*problem);
        return true;
    }));
    switch (engine::Device::Language()) {
        case engine::SystemLanguage::Japanese: return eLocalLanguage::jp;
        case engine::SystemLanguage::Korean: return eLocalLanguage::kr;
        case engine::SystemLanguage::Spanish: return eLocalLanguage::sp;
        case engine::SystemLanguage::ChineseSimplified: return eLocalLanguage::chs;
        case engine::SystemLanguage::ChineseTraditional: return eLocalLanguage::cht;
        default: return eLocalLanguage::en;
    }
}

}  // namespace

std::string LocalizationInfo::LanguageTag(eLocalLanguage language) {
    switch (language) {
        case eLocalLanguage::chs: return "zh-Hans";
        case eLocalLanguage::cht: return "zh-Hant";
        case eLocalLanguage::en: return "en";
        case eLocalLanguage::jp: return "ja";
        case eLocalLanguage::sp: return "es";
        case eLocalLanguage::kr: return "ko";
        default: return "";
    }
}

DataStrIndex<LocalizationInfo>& LocalizationInfo::datasByName() {
    return DataStrIndex<LocalizationInfo>::Shared("Localization");
}

std::string LocalizationInfo::getText(std::string_view key) {
    const std::string trimmed = base::Trim(key);
    const auto row = datasByName()[trimmed];
    return row ? row->text() : kMissingPrefix + trimmed;
}

std::string LocalizationInfo::getTextWithParam(std::string_view key, const std::vector<std::string>& values) {
    return hasText(key) ? base::FormatList(getText(key), values) : getText(key);
}

bool LocalizationInfo::hasText(std::string_view key) {
    return datasByName().ContainsKey(base::Trim(key));
}

eLocalLanguage LocalizationInfo::language() {
    return CurrentLanguage();
}

// The art that carries writing follows, in its forms for the language, and so do the faces and line breaks of
// the text.
void LocalizationInfo::SetLanguage(eLocalLanguage language) {
    CurrentLanguage() = language;
    engine::Art::SetLanguage(language == eLocalLanguage::none ? "" : base::EnumName(language));
    kit::TextLanguage::Set(LanguageTag(language));
}

eLocalLanguage LocalizationInfo::PreferredLanguage() {
    const auto client = TavrinClientManager::instance();
    const eLocalLanguage chosen =
        client && client->account() ? client->account()->language : eLocalLanguage::none;
    return chosen != eLocalLanguage::none ? chosen : DeviceLanguage();
}

const std::string& LocalizationInfo::text() const {
    if (language() == eLocalLanguage::none) SetLanguage(PreferredLanguage());
    return getStrVal(base::EnumName(language()));
}

}  // namespace Tavrin
