#pragma once

#include <optional>
#include <string>

#include "engine/resources/AssetBundle.h"
#include "engine/routines/Routine.h"

namespace Tavrin {

// Opens one bundle at a time from the engine's versioned cache. A version that is not cached opens nothing.
class BundleManager {
public:
    // Dropped while another load is under way.
    static void loadBundle(const std::string& url, int version);
    static bool isLoadBundleEnd();
    static const std::optional<engine::AssetBundle>& getBundle();
    // What was taken from the bundle stays.
    static void unloadBundle();

private:
    static engine::Routine startLoadBundle(std::string url, int version);
};

}  // namespace Tavrin
