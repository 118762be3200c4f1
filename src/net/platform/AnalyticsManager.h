#pragma once

#include <string>

namespace Tavrin::SDK {

// Where an analytics service would hear of the player's progress. None is attached.
// TODO: the other hooks.
class AnalyticsManager {
public:
    static void OnCompletedLevel(const std::string& levelName) {}
    static void OnFailedLevel(const std::string& levelName, const std::string& cause) {}
};

}  // namespace Tavrin::SDK
