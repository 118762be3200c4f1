#pragma once

#include <string>

namespace Tavrin {

// Decides whether the app was installed over an older one, whose downloaded bundles are then stale.
class CoverInstall {
public:
    // The version in the package's, or the device's, version bundle; empty when there is none.
    static std::string PackageVersion();
    static std::string StoredVersion();

    static bool IsDue(const std::string& packageVersion, const std::string& storedVersion);
    // Deletes every downloaded file, and records the package's version.
    static void Perform(const std::string& packageVersion);
    // Deletes the files that an update lists as gone.
    static void CheckDeletedFiles();
};

}  // namespace Tavrin
