#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Windows, Android, iOS };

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

    // Hands a web, mail or store address to the opener; an address of any other kind is logged and refused.
    static void OpenUrl(const std::string& url);

    // There is no opener until one is set: the windowed game sets Device::OpenInBrowser.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // The system's sign that a transfer is running: the busy pointer, on a desktop.
    static bool IsBusy();
    static void SetBusy(bool busy);
};

}  // namespace engine
