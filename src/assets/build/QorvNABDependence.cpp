#include "assets/build/QorvNABDependence.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "assets/build/AssetDatabase.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/bundles/QorvNABManifest.h"
#include "assets/bundles/QorvNABUtility.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/Log.h"

namespace Tavrin {

namespace {

using Keys = QorvNABDependence::Keys;
using Toolbox = QorvAssetBundleUtility;

constexpr char kLogExtension[] = ".abNode";

std::string LogFolder(bool roots) {
    return QorvPathManager::AssetBundleBuildFullPath_RootPlatform() + (roots ? "/rootNode" : "/childNode");
}

std::string LogFile(const std::string& key, bool root) {
    return LogFolder(root) + "/" + base::Replace(key, "/", "_@") + kLogExtension;
}

std::string ChannelFolder() {
    return QorvPathManager::abMd5FolderPath() + "/" + QorvPathManager::Channel();
}

std::string VersionFolder() {
    return ChannelFolder() + "/" + QorvPathManager::lastBuildVersionFolder();
}

Keys NodeKeysBelow(const std::string& folder) {
    Keys keys;
    for (const std::string& below : QorvNABUtility::GetSubDirectorys(folder)) {
        for (const std::string& key : QorvNABUtility::GetNodeKeys(below)) keys.push_back(key);
    }
    return keys;
}

void BuildAssetbundle(const std::string& key) {
    AssetDatabase::Current().BuildBundle(QorvNABUtility::GetDataPathFilePathABName(key),
                                         QorvNABUtility::GetNodeObjects(key));
}

// Children first. `met` keeps logs that form a cycle from going round, and a shared child from a second
// build.
void BuildFromLog(const std::string& key, bool root, std::set<std::string>& met) {
    if (!met.insert(key).second) return;
    for (const std::string& child : base::SplitNonEmpty(Toolbox::ReadFileTrim(LogFile(key, root)), '\n'))
        BuildFromLog(child, false, met);
    BuildAssetbundle(key);
}

}  // namespace

QorvNABDependence::QorvNABDependence(const Keys& startingKeys) {
    for (size_t i = 0; i < startingKeys.size(); ++i)
        nodes_.try_emplace(startingKeys[i], ABNode{std::to_string(i)});
    for (const std::string& key : startingKeys) {
        if (!std::exchange(nodes_[key].placed, true)) CheckChildNode(key);
    }
}

void QorvNABDependence::CheckChildNode(const std::string& key) {
    if (std::exchange(nodes_[key].checkedChild, true)) return;
    size_t index = 0;
    for (const std::string& asset : QorvNABUtility::GetNodeObjects(key)) {
        for (const std::string& needed : QorvDependencesManager::GetDirectDependenceFilePathName(asset)) {
            AddChildNode(key, QorvNABUtility::GetNodeKey(needed), index++);
        }
    }
    for (const std::string& child : Keys(nodes_[key].childNodes)) CheckChildNode(child);
}

void QorvNABDependence::AddChildNode(const std::string& parentKey, const std::string& childKey,
                                     size_t index) {
    ABNode& parent = nodes_[parentKey];
    ABNode& child = nodes_[childKey];
    if (childKey == parentKey || std::ranges::count(parent.childNodes, childKey) > 0) return;
    if (child.placed && parent.huffmanCode.starts_with(child.huffmanCode + ",")) {
        return engine::Log::Info(
            fmt::format("huffmand: {} parentHuffmand: {} parent node: {}  reference by child: {}",
                        parent.huffmanCode, child.huffmanCode, childKey, parentKey));
    }
    parent.childNodes.push_back(childKey);
    child.placed = true;
    child.isRootNode = false;
    child.huffmanCode = fmt::format("{},{}", parent.huffmanCode, index);
}

void QorvNABDependence::CreateNodeLog() const {
    for (const auto& [key, node] : nodes_)
        Toolbox::WriteFileAtEnd(LogFile(key, node.isRootNode), base::Join(node.childNodes, "\n"), true);
}

Keys QorvNABDependence::CreateAllResourcesNodes() {
    const Keys keys = NodeKeysBelow(std::string("Assets/") + QorvPathManager::mainResources);
    QorvNABManifest::CreateNodeManifest(keys);
    return keys;
}

void QorvNABDependence::PreBuildParticleMatAndTexture() {
    const QorvNABDependence forest(NodeKeysBelow("Assets/Raw/Effect/Materials"));
    for (const auto& [key, node] : forest.nodes_) {
        if (node.isRootNode) BuildAssetbundle(key);
    }
    engine::Log::Info("PreBuildParticleMatAndTexture  end");
}

bool QorvNABDependence::BuildWithLog() {
    if (!base::FolderExists(LogFolder(true))) return false;
    PreBuildParticleMatAndTexture();
    Keys logs = base::ListFiles(LogFolder(true));
    std::erase_if(logs, [](const std::string& file) { return !file.ends_with(kLogExtension); });
    if (logs.empty()) return false;

    std::set<std::string> met;
    for (const std::string& log : logs) {
        BuildFromLog(base::Replace(base::FileStem(log), "_@", "/"), true, met);
        Toolbox::DeleteFile(log);
    }
    base::RemoveFolder(LogFolder(false));
    base::RemoveFolder(LogFolder(true));
    return true;
}

void QorvNABDependence::StartBuildAssetBundle() {
    Toolbox::DeleteFile(VersionFolder() + "/ABNodeLog.log");
    if (BuildWithLog()) return;
    QorvNABDependence(CreateAllResourcesNodes()).CreateNodeLog();
    BuildWithLog();
    FlashABMd5File(true);
}

void QorvNABDependence::BuildAssetBundleBySvnUpdate(const Keys& updatedAssetPaths) {
    Toolbox::DeleteFile(VersionFolder() + "/ABNodeLog.log");
    base::OrderedMap<std::string, bool> updated;
    for (const std::string& path : updatedAssetPaths) updated.try_emplace(QorvNABUtility::GetNodeKey(path));
    // Placing them logs the cycles that the update has brought.
    const QorvNABDependence placed(updated.Keys());
    CreateAllResourcesNodes();
    FlashABMd5File(false);
}

void QorvNABDependence::FlashABMd5File(bool clearInfo) {
    const std::string listFile = ChannelFolder() + "/" + QorvPathManager::abMd5FileName;
    base::OrderedMap<std::string, std::string> digests;
    for (const std::string& line : base::SplitLines(clearInfo ? "" : Toolbox::ReadFileTrim(listFile))) {
        if (base::IsBlank(line)) continue;
        const Keys parts = base::Split(line, '|');
        if (parts.size() < 2 || !digests.emplace(parts[0], parts[1]).second)
            DebugManager::LogError(listFile + " has a bad or repeated line: " + line);
    }

    for (const std::string& file :
         base::ListFiles(QorvPathManager::AssetBundleBuildFullPath_RootData(), true)) {
        const std::string digest = Toolbox::GetMD5HashFromFile(file);
        if (std::exchange(digests[base::FileName(file)], digest) == digest) Toolbox::DeleteFile(file);
    }

    std::string text;
    for (const auto& [name, digest] : digests) text += name + "|" + digest + "\n";
    Toolbox::WriteFileAtEnd(listFile, text, true);
    Toolbox::WriteFileAtEnd(VersionFolder() + "/" + QorvPathManager::abMd5FileName, text, true);
}

}  // namespace Tavrin
