#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tavrin {

// What the bundle builds need to know of a project, and the packing itself. The game's own knows nothing and
// packs nothing; tavrin-bundles installs one that answers from the templates.
class AssetDatabase {
public:
    using Paths = std::vector<std::string>;

    static AssetDatabase& Current();
    static void Install(std::unique_ptr<AssetDatabase> database);

    virtual ~AssetDatabase() = default;
    // The assets that this one names.
    virtual Paths ReferencesOf(const std::string& assetPath) { return {}; }
    // The package folder that holds the asset, whose files make one bundle together; empty for none. The
    // game's projects switch package folders off.
    virtual std::string PackageOf(const std::string& assetPath) { return {}; }
    virtual void BuildBundle(const std::string& bundleFile, const Paths& assets) {}
};

}  // namespace Tavrin
