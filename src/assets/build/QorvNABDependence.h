#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tavrin {

// The bundle build by nodes (see QorvNABUtility). It places the nodes in a forest, writes a log of each one's
// children, and builds from those logs, so that a broken build can be resumed.
class QorvNABDependence {
public:
    using Keys = std::vector<std::string>;

    static void StartBuildAssetBundle();
    // After a repository update: places the changed nodes, and renews the manifest and the digest list.
    static void BuildAssetBundleBySvnUpdate(const Keys& updatedAssetPaths);
    // False when there are no logs.
    static bool BuildWithLog();
    // Lists the digest of every built file, and deletes those that the list shows to be unchanged.
    static void FlashABMd5File(bool clearInfo);

private:
    struct ABNode {
        // The path from its root, as "0,2,1", which tells whether another node is an ancestor.
        std::string huffmanCode;
        Keys childNodes;
        bool placed = false;
        bool isRootNode = true;
        bool checkedChild = false;
    };

    // Places the nodes, each new root in the order given.
    explicit QorvNABDependence(const Keys& startingKeys);

    static Keys CreateAllResourcesNodes();
    static void PreBuildParticleMatAndTexture();
    void CheckChildNode(const std::string& key);
    void AddChildNode(const std::string& parentKey, const std::string& childKey, size_t index);
    void CreateNodeLog() const;

    std::map<std::string, ABNode> nodes_;
};

}  // namespace Tavrin
