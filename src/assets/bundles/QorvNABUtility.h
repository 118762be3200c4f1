#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// Sorts assets into nodes, and names the nodes' bundles. A node is a folder without its sub-folders, except
// in the folders where every file is a node of its own. Paths are asset paths, starting with "Assets/".
class QorvNABUtility {
public:
    using Paths = std::vector<std::string>;

    static bool IsSingleFileNode(std::string_view assetPath);
    static std::string GetNodeKey(const std::string& assetPath);
    static Paths GetNodeKeys(const std::string& assetDirectory);
    // The assets of a node.
    static Paths GetNodeObjects(const std::string& nodeKey);

    // Every folder below, then the folder itself.
    static Paths GetSubDirectorys(const std::string& assetDirectory);
    // The files directly in it, without scenes and ".meta" files.
    static Paths GetSubDirFileAssetPathName(const std::string& assetDirectory);
    static bool IsScene(std::string_view assetPath);

    static std::string AssetPathNodeKeyToGUID(std::string_view nodeKey);
    static std::string BundleName(std::string_view nodeKey);
    // The node's bundle on the device, in the app's package, and in the build's output.
    static std::string GetPersistentFilePathABName(std::string_view nodeKey);
    static std::string GetStreamingAssetsFilePathABName(std::string_view nodeKey);
    static std::string GetDataPathFilePathABName(std::string_view nodeKey);
};

}  // namespace Tavrin
