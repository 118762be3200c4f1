/*
 * Describes the machine to the game: a lasting id, the system's names and sizes, and the language
 * to use. The id comes from a file in the data folder, else from the finder, else from random
 * bytes, and is settled at the first UniqueId(). The language comes from the setting "locale" if
 * that names one, else from the environment. OpenInBrowser starts a separate program and reports
 * through a UrlOpening what became of it.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr size_t kIdBytes = 16;
constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

std::function<std::optional<std::string>()>& LostIdFinder() {
    return base::FirstUse<std::function<std::optional<std::string>()>, Device>();
}

// What the file holds, when it holds an id; why not, when it holds something else.
std::optional<std::string> StoredId(const std::string& path, std::string& problem) {
    // When nothing can be read, problem keeps the caller's text, which says that the file is
    // missing.
    const std::optional<std::string> stored = base::ReadFile(path);
    if (!stored) return std::nullopt;
    std::string id = base::Trim(*stored);
    // The id also names a folder, so text that could not be a single path element is turned down.
    if (base::IsSinglePathElement(id)) return id;
    problem = path + ": line 1: not a device id";
    return std::nullopt;
}

std::optional<std::string> FoundId() {
    const auto& find = LostIdFinder();
    std::optional<std::string> found = find ? find() : std::nullopt;
    // The finder's answer must pass the same test as the file's text; one that fails it counts as
    // nothing found.
    return found && base::IsSinglePathElement(*found) ? found : std::nullopt;
}

// A lost id is looked for before a new one is drawn: the guest signs in with it.
std::string LoadOrDrawId() {
    const std::string path = base::JoinPath(Application::DataFolder(), "device-id");
    std::string problem = path + " is missing";
    if (std::optional<std::string> stored = StoredId(path, problem)) return *stored;

    std::string id;
    if (std::optional<std::string> found = FoundId()) {
        id = *found;
        Log::Warning(problem + "; restored the id of the guest account on this device");
    } else {
        // Two digits for each of the 16 bytes make the 32 of the id.
        id = base::ToHex(base::SecureRandomBytes(kIdBytes));
        // A missing file is normal at the first start and goes unlogged; a file that exists but
        // gave no id is an error.
        if (base::FileExists(path)) Log::Error(problem + "; drawing a new one");
    }
    std::string error;
    // A failed write is only logged. The id still serves this run, but the next start will not
    // find it in the file and goes through the finder or a new draw again.
    if (!base::WritePrivateFileAtomic(path, id + "\n", &error))
        Log::Error(fmt::format("Cannot write {}: {}", path, error));
    return id;
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

std::string UserLocale() {
    // This is the order in which POSIX ranks them for messages: LC_ALL overrides LC_MESSAGES, and
    // LANG is the last resort. An empty value counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

// A script outranks a region: zh_Hans_HK is simplified.
SystemLanguage KindOfChinese(const std::vector<std::string>& tags) {
    // The tags are in lower case and include "zh" itself. So zh_TW is traditional by its region,
    // zh_SG simplified, and a bare zh stays plain Chinese.
    const auto has = [&](std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); };
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    if (has("hant") || has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    if (has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

// The game's own short names for its languages, which the setting "locale" may give as well as a locale.
SystemLanguage LanguageOfGameCode(std::string_view code) {
    constexpr std::array<std::pair<std::string_view, SystemLanguage>, 6> kCodes = {{
        {"en", SystemLanguage::English},
        {"chs", SystemLanguage::ChineseSimplified},
        {"cht", SystemLanguage::ChineseTraditional},
        {"jp", SystemLanguage::Japanese},
        {"sp", SystemLanguage::Spanish},
        {"kr", SystemLanguage::Korean},
    }};
    const std::string lower = base::ToLower(code);
    // Only the whole text matches: "kr" is Korean here, while "ko_KR" gives Other and is left to
    // LanguageOfLocale.
    const auto found = std::ranges::find(kCodes, std::string_view(lower),
                                         &std::pair<std::string_view, SystemLanguage>::first);
    return found != kCodes.end() ? found->second : SystemLanguage::Other;
}

SystemLanguage LanguageOfSetting(std::string_view chosen) {
    const SystemLanguage byCode = LanguageOfGameCode(chosen);
    return byCode != SystemLanguage::Other ? byCode : Device::LanguageOfLocale(chosen);
}

}  // namespace

std::string Device::UniqueId() {
    // LoadOrDrawId runs at the first call and its result is kept, so the data folder and the
    // finder must be set before that.
    return base::FirstUse<std::string, Device>(base::Scope::Process, LoadOrDrawId);
}

void Device::SetLostIdFinder(std::function<std::optional<std::string>()> finder) {
    LostIdFinder() = std::move(finder);
}

std::string Device::Model() {
    return Settings::Get("deviceModel", fmt::format("{} PC", SystemNames().sysname));
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Type() {
    return Application::IsMobile() ? "Handheld" : "Desktop";
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::ProcessorType() {
    return SystemNames().machine;
}

int Device::ProcessorCount() {
    // The standard library gives 0 when it cannot tell the number.
    return static_cast<int>(std::thread::hardware_concurrency());
}

int Device::MemoryMegabytes() {
    // The product is taken in 64 bits, since a count of bytes soon outgrows an int: 4194304 pages
    // of 4096 bytes are 17179869184 bytes, which come out as 16384 megabytes.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) /
                            kBytesPerMegabyte);
}

GraphicsInfo Device::Graphics() {
    return base::FirstUse<GraphicsInfo>();
}

void Device::SetGraphics(GraphicsInfo graphics) {
    base::FirstUse<GraphicsInfo>() = std::move(graphics);
}

SystemLanguage Device::Language() {
    const std::string chosen = Settings::Get("locale");
    const SystemLanguage language = chosen.empty() ? SystemLanguage::Other : LanguageOfSetting(chosen);
    // The result can still be Other, when the user's locale is unset or names another language,
    // such as "C" or fr_FR.
    return language != SystemLanguage::Other ? language : LanguageOfLocale(UserLocale());
}

std::optional<std::string> Device::LocaleProblem() {
    const std::string chosen = Settings::Get("locale");
    // Uses the same lookup as Language(), so a problem is told exactly when a setting was given
    // and passed over.
    if (chosen.empty() || LanguageOfSetting(chosen) != SystemLanguage::Other) return std::nullopt;
    return fmt::format(
        "The setting locale={} names no language of the game; it takes en, chs, cht, jp, sp or kr, or a "
        "locale "
        "such as ko_KR. The game follows the system's language instead.",
        chosen);
}

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
    // zh_TW.UTF-8 becomes zh, tw, utf and 8: the first part is the language, and the rest matter
    // only for Chinese. There must be a first part even for the empty text that UserLocale may
    // return.
    const std::vector<std::string> tags = base::SplitAny(base::ToLower(locale), "_-.@");
    const std::string& language = tags.front();
    if (language == "zh") return KindOfChinese(tags);
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "es") return SystemLanguage::Spanish;
    return SystemLanguage::Other;
}

void Device::OpenInBrowser(const std::string& url, std::shared_ptr<UrlOpening> opening) {
    // The argument list takes pointers to writable characters, so program and address are copies
    // that this function owns. The list must end with a null pointer.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp looks the program up in PATH and returns the error number itself rather than
    // setting errno.
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        const std::string why = fmt::format("{} cannot be started: {}", program, std::strerror(error));
        Log::Warning(fmt::format("Cannot open {}: {}", url, why));
        return opening->Failed(why);
    }
    // The opener may live as long as the browser does.
    std::thread([child, program, opening = std::move(opening)] {
        // Waiting happens on a detached thread so that the game does not stall. The thread shares
        // ownership of the opening, which thus outlives a caller that drops it. The wait also
        // reaps the child, which would otherwise stay behind as a zombie.
        int status = 0;
        // Without its status nothing is known against it.
        const bool ended = waitpid(child, &status, 0) == child;
        if (!ended || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return opening->Opened();
        // WEXITSTATUS means something only after a normal exit. A child ended by a signal has no
        // exit status and gets the other sentence.
        opening->Failed(WIFEXITED(status)
                            ? fmt::format("{} ended with status {}", program, WEXITSTATUS(status))
                            : fmt::format("{} did not end by itself", program));
    }).detach();
}

}  // namespace engine
