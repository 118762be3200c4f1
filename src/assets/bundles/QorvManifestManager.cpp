#include "assets/bundles/QorvManifestManager.h"

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "assets/build/AssetDatabase.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/bundles/QorvNABUtility.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

namespace {

using Toolbox = QorvAssetBundleUtility;
using Child = QorvManifestManager::ManifestObject::childNameInfo;

std::string RelativeName(const std::string& assetPath) {
    return base::FileName(QorvManifestManager::BundlePathOf(assetPath));
}

std::string Block(const QorvManifestManager::Paths& dependencies) {
    std::string leaves, limbs;
    for (const std::string& path : dependencies) {
        std::string& lines = QorvDependencesManager::IsLeafFilePath(path) ? leaves : limbs;
        lines += RelativeName(path);
        const std::string package = AssetDatabase::Current().PackageOf(path);
        if (!package.empty())
            lines += ":" + base::FileName(QorvManifestManager::PackageBundlePathOf(package));
        lines += "\n";
    }
    return "childLeaf:\n" + leaves + "childLimb:\n" + limbs + "nodeEnd";
}

std::vector<Child> ReadChildren(std::string_view lines) {
    const std::string root = QorvPathManager::AssetBundleLoadFullPath_RootData();
    std::vector<Child> children;
    for (const std::string& line : base::SplitNonEmpty(lines, '\n')) {
        const std::vector<std::string> names = base::Split(line, ':');
        const std::optional<std::string> bundle = base::ConfinePath(root, names[0]);
        const std::optional<std::string> package = names.size() > 1 ? base::ConfinePath(root, names[1]) : "";
        if (bundle && package) {
            children.push_back({*bundle, *package});
        } else {
            DebugManager::LogError("a manifest names a file outside its folder: " + line);
        }
    }
    return children;
}

}  // namespace

std::string QorvManifestManager::BundlePathOf(const std::string& assetPath) {
    return (QorvNABUtility::IsScene(assetPath) ? QorvPathManager::AssetsPathToBuildRootPath(assetPath)
                                               : QorvPathManager::AssetsPathToBuildRootMd5Path(assetPath)) +
           QorvPathManager::abExtension;
}

std::string QorvManifestManager::PackageBundlePathOf(const std::string& packagePath) {
    return QorvPathManager::ConvertAssetFolderPathFileNameToMD5(
               QorvPathManager::AssetBundleBuildFullPath_RootData(), packagePath) +
           QorvPathManager::abExtension;
}

bool QorvManifestManager::CreateManifestFile(const std::string& bundlePath, const Paths& directDependencies) {
    if (bundlePath.empty() || directDependencies.empty()) return false;
    Toolbox::WriteFileAtEnd(ToManifestExtension(bundlePath), Block(directDependencies), true);
    return true;
}

void QorvManifestManager::CreatePKGManifestFile(
    const std::string& packagePath, const base::OrderedMap<std::string, Paths>& dependenciesByFile) {
    std::string text;
    for (const auto& [file, dependencies] : dependenciesByFile)
        text += "parent:" + RelativeName(file) + "\n" + Block(dependencies) + "\n";
    Toolbox::WriteFileAtEnd(ToManifestExtension(PackageBundlePathOf(packagePath)), text, true);
}

QorvManifestManager::ManifestObject QorvManifestManager::LoadManifestObj(
    std::string_view manifest, const std::string& curABPathFileName,
    const std::string& pkgABFileFullPathName) {
    if (!pkgABFileFullPathName.empty()) {
        const std::string name =
            base::Replace(curABPathFileName, QorvPathManager::AssetBundleLoadFullPath_RootData() + "/", "");
        manifest.remove_prefix(std::min(manifest.find("parent:" + name + "\n"), manifest.size()));
    }
    return {ReadChildren(Toolbox::StringTrim(manifest, "childLeaf:", "childLimb:")),
            ReadChildren(Toolbox::StringTrim(manifest, "childLimb:", "nodeEnd"))};
}

}  // namespace Tavrin
