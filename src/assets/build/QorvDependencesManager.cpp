#include "assets/build/QorvDependencesManager.h"

#include <algorithm>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "assets/build/AssetDatabase.h"
#include "assets/build/node.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

namespace {

using Paths = QorvDependencesManager::Paths;
using Toolbox = QorvAssetBundleUtility;

constexpr std::string_view kTemplateExtension = ".json";

bool Holds(const Paths& paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
}

void WriteBuildList(const std::string& file, const Paths& heads) {
    Toolbox::WriteFileAtEnd(file, heads.empty() ? "" : base::Join(heads, "\n") + "\n", true);
}

// Crosses off a head that has been built; the list may not hold it.
void CrossOff(const std::string& file, const std::string& head) {
    std::string list = base::ReadFile(file).value_or("");
    if (const size_t at = list.find(head + "\n"); at != std::string::npos) list.erase(at, head.size() + 1);
    Toolbox::WriteFileAtEnd(file, list, true);
}

}  // namespace

Paths QorvDependencesManager::GetDependencesWithOutSelf(const Paths& paths) {
    Paths reached = paths;
    for (size_t next = 0; next < reached.size(); ++next) {
        if (base::FileName(reached[next]).empty()) continue;
        for (const std::string& needed : AssetDatabase::Current().ReferencesOf(reached[next])) {
            if (!Holds(reached, needed)) reached.push_back(needed);
        }
    }
    return {reached.begin() + paths.size(), reached.end()};
}

Paths QorvDependencesManager::GetDirectDependenceFilePathName(const std::string& path) {
    Paths direct = GetDependencesWithOutSelf(path);
    for (size_t index = 0; index < direct.size();) {
        const Paths indirect = GetDependencesWithOutSelf(direct[index]);
        const bool shrank =
            std::erase_if(direct, [&](const std::string& entry) { return Holds(indirect, entry); }) > 0;
        index = shrank ? 0 : index + 1;
    }
    return direct;
}

void QorvDependencesManager::CreateNodeTree(Paths heads, bool onlyBuildPrefabFile, bool checkbuildList) {
    const std::string listFile =
        QorvPathManager::AssetBundleBuildFullPath_RootABVersion() + "/" + QorvPathManager::buildListFileName;
    // A list left by a broken run holds the heads it had not built; an empty one stays empty.
    if (checkbuildList && base::FileExists(listFile)) {
        const Paths leftOver = base::SplitNonEmpty(Toolbox::ReadFileTrim(listFile), '\n');
        if (!leftOver.empty()) heads = leftOver;
    } else if (checkbuildList) {
        WriteBuildList(listFile, heads);
    }

    DebugManager::Log("---------build Start -------- ");
    QorvDependencesManager tree;
    for (const std::string& head : heads) {
        if (base::FileExtension(head).empty()) continue;
        tree.CreateNodeTreeHead(head, onlyBuildPrefabFile);
        for (node* leaf : tree.leafNodes_) leaf->PushAndBuildNode();
        DebugManager::Log("---------build -------- " + head);
        if (checkbuildList) CrossOff(listFile, head);
    }
    DebugManager::Log("---------build End -------- ");
    Toolbox::DeleteFile(listFile);
}

void QorvDependencesManager::CreateNodeTreeHead(const std::string& head, bool onlyBuildPrefabFile) {
    totalNodes_.clear();
    leafNodes_.clear();
    if (onlyBuildPrefabFile && !head.ends_with(kTemplateExtension))
        return DebugManager::Log("ignore file: " + head);
    GetaNewNode(head).CheckChilds();
}

node& QorvDependencesManager::GetaNewNode(const std::string& assetPath) {
    const std::string package = AssetDatabase::Current().PackageOf(assetPath);
    std::shared_ptr<node>& known = totalNodes_[package.empty() ? assetPath : package];
    if (!known) {
        known = package.empty() ? std::make_shared<node>(*this, assetPath)
                                : std::make_shared<nodePkg>(*this, assetPath, package);
    }
    return *known;
}

}  // namespace Tavrin
