#include "assets/bundles/QorvNABManifest.h"

#include <map>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/bundles/QorvNABUtility.h"
#include "base/FirstUse.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

namespace {

using Keys = std::vector<std::string>;
constexpr std::string_view kSeparator = "maniEnd\n";

std::map<std::string, Keys>& rootNodeDependNodeKeys() {
    return base::FirstUse<std::map<std::string, Keys>, QorvNABManifest>();
}

}  // namespace

void QorvNABManifest::CreateNodeManifest(const Keys& nodeKeys) {
    std::string text;
    for (const std::string& key : nodeKeys) {
        base::OrderedMap<std::string, bool> needed;
        for (const std::string& asset :
             QorvDependencesManager::GetDependencesWithOutSelf(QorvNABUtility::GetNodeObjects(key))) {
            needed.try_emplace(QorvNABUtility::GetNodeKey(asset));
        }
        if (needed.empty()) continue;
        text += key + "\n" + base::Join(needed.Keys(), "\n") + "\n";
        if (&key != &nodeKeys.back()) text += kSeparator;
    }
    QorvAssetBundleUtility::WriteFileAtEnd(
        QorvPathManager::AssetBundleBuildFullPath_RootData() + "/" + QorvPathManager::manifestFileName, text,
        true);
}

engine::Routine QorvNABManifest::ReReadManifest() {
    co_await engine::NextFrame();
    rootNodeDependNodeKeys().clear();
    const std::string file = QorvPathManager::GetFileRealExistPath(
        QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + QorvPathManager::manifestFileName);
    for (const std::string& block : base::Split(QorvAssetBundleUtility::ReadFileTrim(file), kSeparator)) {
        const Keys lines = base::SplitNonEmpty(block, '\n');
        if (!lines.empty() &&
            !rootNodeDependNodeKeys().try_emplace(lines.front(), lines.begin() + 1, lines.end()).second) {
            DebugManager::LogError(file + " lists a node twice: " + lines.front());
        }
    }
}

const Keys* QorvNABManifest::GetDependNodeKeyFromManifest(const std::string& assetPath) {
    const auto& manifest = rootNodeDependNodeKeys();
    if (manifest.empty()) DebugManager::LogError("rootNodeDependNodeKeys 's count is 0 in QorvNABManifest");
    const auto found = manifest.find(QorvNABUtility::GetNodeKey(assetPath));
    return found == manifest.end() ? nullptr : &found->second;
}

}  // namespace Tavrin
