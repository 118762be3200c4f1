#include "assets/build/node.h"

#include <algorithm>

#include "assets/build/AssetDatabase.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/bundles/QorvManifestManager.h"
#include "assets/bundles/QorvNABUtility.h"
#include "core/DebugManager.h"

namespace Tavrin {

void node::CheckChilds() {
    if (std::exchange(checkedChilds_, true)) return;
    checking_ = true;
    for (const std::string& child : WriteManifest()) AddChilds(tree_.GetaNewNode(child));
    checking_ = false;
    if (childsNode_.empty()) tree_.AddInLeafNodes(*this);
}

// A child that is still being checked is an ancestor: linking it would make two nodes wait for each other.
void node::AddChilds(node& child) {
    if (child.checking_ || std::ranges::count(childsNode_, &child) > 0) return;
    childsNode_.push_back(&child);
    child.parentsNode_.push_back(this);
    child.CheckChilds();
}

void node::PushAndBuildNode() {
    if (builded_) DebugManager::LogError("__node: " + assetPath_ + "has already builded");
    if (!std::ranges::all_of(childsNode_, &node::builded_)) return;
    RealPushBuild();
    builded_ = true;
    for (node* parent : parentsNode_) parent->PushAndBuildNode();
}

node::Paths node::WriteManifest() {
    const Paths children = DependenciesOf(assetPath_);
    QorvManifestManager::CreateManifestFile(QorvManifestManager::BundlePathOf(assetPath_), children);
    return children;
}

void node::RealPushBuild() {
    AssetDatabase::Current().BuildBundle(QorvManifestManager::BundlePathOf(assetPath_), {assetPath_});
}

bool node::IsThePkgNodeExistInParents(const std::string& pkgPath) const {
    return std::ranges::any_of(
        parentsNode_, [&](const node* parent) { return parent->IsThePkgNodeExistInParents(pkgPath); });
}

node::Paths node::DependenciesOf(const std::string& assetPath) const {
    Paths children = QorvDependencesManager::GetDirectDependenceFilePathName(assetPath);
    std::erase_if(children, [this](const std::string& child) {
        const std::string package = AssetDatabase::Current().PackageOf(child);
        return !package.empty() && IsThePkgNodeExistInParents(package);
    });
    return children;
}

node::Paths nodePkg::WriteManifest() {
    base::OrderedMap<std::string, Paths> byFile;
    base::OrderedMap<std::string, bool> children;
    for (const std::string& file : QorvNABUtility::GetSubDirFileAssetPathName(pkgAssetPath_)) {
        for (const std::string& child : byFile[file] = DependenciesOf(file)) children.try_emplace(child);
    }
    if (!children.empty() && tree_.AddPKGFolderManifestToWrittenList(pkgAssetPath_))
        QorvManifestManager::CreatePKGManifestFile(pkgAssetPath_, byFile);
    return children.Keys();
}

void nodePkg::RealPushBuild() {
    AssetDatabase::Current().BuildBundle(QorvManifestManager::PackageBundlePathOf(pkgAssetPath_),
                                         QorvNABUtility::GetSubDirFileAssetPathName(pkgAssetPath_));
}

bool nodePkg::IsThePkgNodeExistInParents(const std::string& pkgPath) const {
    return pkgPath == pkgAssetPath_ || node::IsThePkgNodeExistInParents(pkgPath);
}

}  // namespace Tavrin
