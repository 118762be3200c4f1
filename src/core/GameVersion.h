#pragma once

#include <string>

namespace Tavrin {

// The version that the login requests send. The update scene sets it.
class GameVersion {
public:
    static const std::string& gameVersion();
    static void SetGameVersion(std::string version);
};

}  // namespace Tavrin
