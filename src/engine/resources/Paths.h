#pragma once

#include <filesystem>

namespace engine {

// Where the read-only files of the game are.
class Paths {
public:
    // The content/ folder: templates, art, skeletons, audio and appconfig.ini.
    static std::filesystem::path Content();
    // What the build makes of it (build/content): the packed tables and the synthesised sound.
    static std::filesystem::path StreamingAssets();
};

}  // namespace engine
