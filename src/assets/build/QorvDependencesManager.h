#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace Tavrin {

class node;

// The bundle build by dependency tree: one bundle for each asset, each built after those that it needs.
class QorvDependencesManager {
public:
    using Paths = std::vector<std::string>;

    // All that the assets need, however indirectly, without themselves.
    static Paths GetDependencesWithOutSelf(const Paths& paths);
    static Paths GetDependencesWithOutSelf(const std::string& path) {
        return GetDependencesWithOutSelf(Paths{path});
    }
    // Those that are not reached through another.
    static Paths GetDirectDependenceFilePathName(const std::string& path);
    static bool IsLeafFilePath(const std::string& path) { return GetDependencesWithOutSelf(path).empty(); }

    // With `checkbuildList`, a list file holds the heads still to do, so that a broken run can be resumed.
    static void CreateNodeTree(Paths heads, bool onlyBuildPrefabFile, bool checkbuildList);

    node& GetaNewNode(const std::string& assetPath);
    void AddInLeafNodes(node& leaf) { leafNodes_.push_back(&leaf); }
    // False when the package's manifest has been written in this run already.
    bool AddPKGFolderManifestToWrittenList(const std::string& pkgPath) {
        return writtenManifests_.insert(pkgPath).second;
    }

private:
    void CreateNodeTreeHead(const std::string& head, bool onlyBuildPrefabFile);

    base::OrderedMap<std::string, std::shared_ptr<node>> totalNodes_;
    std::vector<node*> leafNodes_;
    std::set<std::string> writtenManifests_;
};

}  // namespace Tavrin
