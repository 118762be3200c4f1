#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Windows, Android, iOS };

// What became of an address handed to the system to open. The opener may learn it later, on a thread of its
// own.
class UrlOpening {
public:
    static std::shared_ptr<UrlOpening> FailedAtOnce(std::string why);

    void Opened();
    void Failed(std::string why);

    // Not yet known to have opened or failed.
    bool IsPending() const;
    // Why it could not be opened; nothing unless it is known to have failed.
    std::optional<std::string> Failure() const;

private:
    mutable std::mutex mutex_;
    bool settled_ = false;
    std::optional<std::string> failure_;
};

// The running program, and what it may ask of the system around it.
class Application {
public:
    static std::string Version();

    // Linux, unless a test pretends otherwise to reach the code for phones.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobile();

    // Where saves, preferences and logs live. Until UseDataFolder names one it is a temporary folder that
    // goes when the single instances are reset, so a test can never touch a player's save.
    static std::string DataFolder();

    // Creates the folder and holds its lock until the program ends. Throws std::runtime_error, with a
    // sentence for the player, when it cannot be written or another copy of the game is using it.
    static void UseDataFolder(const std::string& folder);
    // False when the data folder's file system cannot lock it, so that nothing keeps a second game out.
    static bool DataFolderKeepsOthersOut();

    // "tavrin" in the user's XDG data folder.
    static std::string DefaultDataFolder();

    // The program ends once the current frame is over.
    static void Quit();
    static bool IsQuitting();

    // Hands a web, mail or store address to the opener, which tells what became of it. An address of any
    // other kind is refused, and so is every address while there is no opener.
    static std::shared_ptr<const UrlOpening> OpenUrl(const std::string& url);

    using UrlOpener = std::function<void(const std::string& url, std::shared_ptr<UrlOpening> opening)>;
    // There is no opener until one is set: the windowed game sets Device::OpenInBrowser.
    static void SetUrlOpener(UrlOpener opener);

    // The system's sign that a transfer is running: the busy pointer, on a desktop.
    static bool IsBusy();
    static void SetBusy(bool busy);
};

}  // namespace engine
