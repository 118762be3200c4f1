#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpening;

enum class SystemLanguage {
    Other,
    English,
    Japanese,
    Korean,
    Spanish,
    Chinese,  // Names neither a script nor a region.
    ChineseSimplified,
    ChineseTraditional,
};

// The graphics adapter. Empty and zero where the driver does not tell, and when nothing is drawn.
struct GraphicsInfo {
    int id = 0;
    std::string name;
    std::string vendor;
    int vendorId = 0;
    std::string version;
    int memoryMegabytes = 0;
};

// The machine that the game runs on.
class Device {
public:
    // 32 hexadecimal digits, drawn at the first start and kept in the data folder, readable by the user
    // alone. The guest signs in with it and it names the guest's save folder, so it survives
    // Preferences::DeleteAll.
    static std::string UniqueId();
    // Asked for the id when the stored one is missing or damaged, before a new one is drawn. Set it before
    // the first UniqueId().
    static void SetLostIdFinder(std::function<std::optional<std::string>()> finder);

    static std::string Model();
    static std::string Name();
    static std::string Type();
    static std::string OperatingSystem();
    static std::string ProcessorType();
    static int ProcessorCount();
    static int MemoryMegabytes();

    static GraphicsInfo Graphics();
    static void SetGraphics(GraphicsInfo graphics);

    // From the setting "locale" (a locale, or one of the game's codes en, chs, cht, jp, sp and kr), or else,
    // also when the setting names no language of the game, from the user's locale.
    static SystemLanguage Language();
    // What is wrong with the setting "locale", if it names no language of the game.
    static std::optional<std::string> LocaleProblem();
    static SystemLanguage LanguageOfLocale(std::string_view locale);

    // Starts the user's browser directly: no shell sees the address. The opening fails when the opener cannot
    // be started or ends with a failure.
    static void OpenInBrowser(const std::string& url, std::shared_ptr<UrlOpening> opening);
};

}  // namespace engine
