#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace Tavrin {

// The manifest beside each bundle of the dependency tree, which lists the bundles that it needs: first the
// leaves, which need no others, then the limbs.
class QorvManifestManager {
public:
    using Paths = std::vector<std::string>;

    struct ManifestObject {
        struct childNameInfo {
            std::string curABFullPathFileName;
            std::string pkgABFullPathFileName;  // Empty unless it belongs to a package.
        };

        std::vector<childNameInfo> childLeafsABPathFileNameInfos;
        std::vector<childNameInfo> childLimbsABPathFileNameInfos;
    };

    static std::string ToManifestExtension(const std::string& filePath) { return filePath + ".txt"; }
    // Where the build puts an asset's bundle.
    static std::string BundlePathOf(const std::string& assetPath);
    // Where the build puts the one bundle of a package folder.
    static std::string PackageBundlePathOf(const std::string& packagePath);

    // False when there is nothing to write.
    static bool CreateManifestFile(const std::string& bundlePath, const Paths& directDependencies);
    // One block for each file of a package folder.
    static void CreatePKGManifestFile(const std::string& packagePath,
                                      const base::OrderedMap<std::string, Paths>& dependenciesByFile);

    // With a package bundle, only the block of the current bundle is read. A name that leaves the data folder
    // is logged and skipped.
    static ManifestObject LoadManifestObj(std::string_view manifest, const std::string& curABPathFileName,
                                          const std::string& pkgABFileFullPathName);
};

}  // namespace Tavrin
