/*
 * Answers questions about the running program and hands addresses to an opener that is set at run
 * time. The platform, the chosen data folder, the opener and the two flags share one State, made
 * when first asked for. OpenUrl returns a UrlOpening at once; the opener settles it, perhaps from
 * another thread, while the caller asks it for the outcome, so its fields are guarded by a mutex.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr std::string_view kVersion = "1.0.0";
constexpr std::array<std::string_view, 5> kOpenableSchemes = {"http://", "https://", "mailto:", "market://",
                                                              "itms-apps://"};

struct State {
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::optional<LockedFolder> dataFolder;
    Application::UrlOpener urlOpener;
    bool quitting = false;
    bool busy = false;
};

State& TheState() {
    return base::FirstUse<State>();
}

bool IsOpenable(const std::string& url) {
    const std::string lower = base::ToLower(url);
    return std::ranges::any_of(kOpenableSchemes,
                               [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

}  // namespace

std::string Application::Version() {
    return Settings::Get("appVersion", kVersion);
}

RuntimePlatform Application::Platform() {
    return TheState().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    TheState().platform = platform;
}

bool Application::IsMobile() {
    return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::iOS;
}

std::string Application::DataFolder() {
    const std::optional<LockedFolder>& chosen = TheState().dataFolder;
    // The temporary folder is made only if somebody asks while no folder is chosen. A path taken
    // before UseDataFolder therefore differs from one taken after it.
    return chosen ? chosen->Path() : base::FirstUse<TemporaryFolder, Application>().Path();
}

void Application::UseDataFolder(const std::string& folder) {
    // A folder already held is let go, with its lock, before the new one is tried. If the new one
    // throws, none is chosen and DataFolder falls back to the temporary folder.
    TheState().dataFolder.emplace(folder);
}

bool Application::DataFolderKeepsOthersOut() {
    // A temporary folder has a name that no other game knows.
    const std::optional<LockedFolder>& chosen = TheState().dataFolder;
    return !chosen || chosen->KeepsOthersOut();
}

std::string Application::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules allow only absolute paths here, so an empty or relative value counts as unset.
    if (dataHome && dataHome[0] == '/') return base::JoinPath(dataHome, "tavrin");
    const char* home = std::getenv("HOME");
    return base::JoinPath(home ? home : ".", ".local/share/tavrin");
}

void Application::Quit() {
    TheState().quitting = true;
}

bool Application::IsQuitting() {
    return TheState().quitting;
}

std::shared_ptr<const UrlOpening> Application::OpenUrl(const std::string& url) {
    const auto refuse = [&](std::string why) {
        Log::Warning("Not opening \"" + url + "\": " + why);
        return UrlOpening::FailedAtOnce(std::move(why));
    };
    if (!IsOpenable(url)) return refuse("it is no web, mail or store address");
    const UrlOpener& opener = TheState().urlOpener;
    if (!opener) return refuse("nothing here opens addresses");
    Log::Info("Opening " + url);
    auto opening = std::make_shared<UrlOpening>();
    opener(url, opening);
    return opening;
}

void Application::SetUrlOpener(UrlOpener opener) {
    TheState().urlOpener = std::move(opener);
}

std::shared_ptr<UrlOpening> UrlOpening::FailedAtOnce(std::string why) {
    auto opening = std::make_shared<UrlOpening>();
    opening->Failed(std::move(why));
    return opening;
}

void UrlOpening::Opened() {
    const std::lock_guard lock(mutex_);
    settled_ = true;
}

void UrlOpening::Failed(std::string why) {
    const std::lock_guard lock(mutex_);
    // Both fields change under one lock, so a caller that sees IsPending turn false after a
    // failure also finds the reason in Failure.
    settled_ = true;
    failure_ = std::move(why);
}

bool UrlOpening::IsPending() const {
    const std::lock_guard lock(mutex_);
    return !settled_;
}

std::optional<std::string> UrlOpening::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

bool Application::IsBusy() {
    return TheState().busy;
}

void Application::SetBusy(bool busy) {
    TheState().busy = busy;
}

}  // namespace engine
