#include "assets/bundles/QorvNABUtility.h"

#include <algorithm>
#include <array>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Text.h"

namespace Tavrin {

namespace {

// Below the main resource folder.
constexpr std::array OneFileOneABArray = {"Prefab/Avatar",
                                          "Prefab/UI/Panel",
                                          "Prefab/UI/Widget",
                                          "Prefab/UI",
                                          "Animation",
                                          "OtherMaterial",
                                          "Mesh/Materials",
                                          "Material",
                                          "ConfigFiles",
                                          "Prefab/Object",
                                          "Prefab/Map",
                                          "Prefab/Particle/Common",
                                          "Prefab/Particle/Name",
                                          "Prefab/SummonObject",
                                          "Images/UI/BG",
                                          "Images/Head",
                                          "Images/Dialogue",
                                          "Images/Item",
                                          "Images/Skill",
                                          "Font",
                                          "Sound/BGM",
                                          "Prefab/Particle/Common_CG",
                                          "Sound/KTRV"};
constexpr std::string_view kRawSingleFileFolder = "Assets/Raw/Effect/Model/CG_Box";
constexpr std::string_view OneFileOneABArray_ContainPath = "Assets/Raw/Effect/Textures";

bool IsSingleFileFolder(std::string_view folder) {
    return folder == kRawSingleFileFolder || base::Contains(folder, OneFileOneABArray_ContainPath) ||
           std::ranges::any_of(OneFileOneABArray, [folder](const char* listed) {
               return folder == QorvPathManager::ResourcesPathToQorvResAssetPath(listed);
           });
}

}  // namespace

bool QorvNABUtility::IsSingleFileNode(std::string_view assetPath) {
    return IsSingleFileFolder(base::FolderOf(assetPath));
}

std::string QorvNABUtility::GetNodeKey(const std::string& assetPath) {
    return IsSingleFileNode(assetPath) ? assetPath : base::FolderOf(assetPath);
}

QorvNABUtility::Paths QorvNABUtility::GetNodeKeys(const std::string& assetDirectory) {
    if (IsSingleFileFolder(assetDirectory)) return GetSubDirFileAssetPathName(assetDirectory);
    return base::ListFiles(QorvPathManager::AssetPathToFullPath(assetDirectory)).empty()
               ? Paths()
               : Paths{assetDirectory};
}

QorvNABUtility::Paths QorvNABUtility::GetNodeObjects(const std::string& nodeKey) {
    const bool isFile = base::FileExists(QorvPathManager::AssetPathToFullPath(nodeKey));
    return isFile ? Paths{nodeKey} : GetSubDirFileAssetPathName(nodeKey);
}

QorvNABUtility::Paths QorvNABUtility::GetSubDirectorys(const std::string& assetDirectory) {
    Paths folders;
    for (const std::string& folder :
         base::ListFolders(QorvPathManager::AssetPathToFullPath(assetDirectory))) {
        const Paths below = GetSubDirectorys(base::JoinPath(assetDirectory, base::FileName(folder)));
        folders.insert(folders.end(), below.begin(), below.end());
    }
    folders.push_back(assetDirectory);
    return folders;
}

QorvNABUtility::Paths QorvNABUtility::GetSubDirFileAssetPathName(const std::string& assetDirectory) {
    Paths files;
    for (const std::string& file : base::ListFiles(QorvPathManager::AssetPathToFullPath(assetDirectory))) {
        const std::string asset = base::JoinPath(assetDirectory, base::FileName(file));
        if (!asset.ends_with(".meta") && !IsScene(asset)) files.push_back(asset);
    }
    return files;
}

bool QorvNABUtility::IsScene(std::string_view assetPath) {
    return QorvPathManager::AssetPathToResourcePath(assetPath).starts_with("Scenes/");
}

std::string QorvNABUtility::AssetPathNodeKeyToGUID(std::string_view nodeKey) {
    return QorvAssetBundleUtility::StringToMD5Hash(nodeKey);
}

std::string QorvNABUtility::BundleName(std::string_view nodeKey) {
    return AssetPathNodeKeyToGUID(nodeKey) + base::FileName(nodeKey) + QorvPathManager::abExtension;
}

std::string QorvNABUtility::GetPersistentFilePathABName(std::string_view nodeKey) {
    return QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + BundleName(nodeKey);
}

std::string QorvNABUtility::GetStreamingAssetsFilePathABName(std::string_view nodeKey) {
    return QorvPathManager::filePathNameToStreamingAssetsPathName(BundleName(nodeKey));
}

std::string QorvNABUtility::GetDataPathFilePathABName(std::string_view nodeKey) {
    return QorvPathManager::AssetBundleBuildFullPath_RootData() + "/" + BundleName(nodeKey);
}

}  // namespace Tavrin
