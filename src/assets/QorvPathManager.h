#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// Where the asset and update layer turns names into paths. An asset path starts with "Assets/"; a resource
// path lies inside the built-in resources; a full path is one of the file system.
class QorvPathManager {
public:
    static constexpr char mainResources[] = "Resources";
    static constexpr char platform_Android[] = "Android";
    static constexpr char platform_Ios[] = "iOS";

    static constexpr char abMd5FileName[] = "abMd5File.info";
    static constexpr char buildListFileName[] = "buildList.info";
    static constexpr char deletedABFilesInfoName[] = "delFileInfo.info";
    static constexpr char bigVersionABList[] = "bigVerABlist.info";
    static constexpr char infoExtension[] = ".info";
    static constexpr char abExtension[] = ".assetbundle";
    static constexpr char compressExtension[] = ".data";
    static constexpr char updateFileName[] = "updateFile";
    static constexpr char extendFileName[] = "extendFile";
    static constexpr char extendVersionFileName[] = "extendVersion.info";
    static constexpr char interruptRecordFile[] = "downInterrRecord.info";
    static constexpr char inApkVersionFile[] = "inApkVersion.info";
    static constexpr char gamePackageFileName[] = "gameDataFile";
    static constexpr char packageEnd[] = "_pkg";
    static constexpr char manifestFileName[] = "manifest.info";

    // What the bundle tools are building. On a phone the platform is always the phone's own.
    static std::string lastBuildVersion();
    static void SetLastBuildVersion(std::string version);
    // The folder of the last build's version: "default" while the version is blank.
    static std::string lastBuildVersionFolder();
    static std::string buildVersion();
    static void SetBuildVersion(std::string version);
    static std::string ToPlatform();
    static void SetToPlatform(std::string platform);
    static std::string Channel();
    static void SetChannel(std::string channel);
    static std::string updateInfoFileName();

    // The folder that "Assets" stands for: the content folder, unless a tool names another project's.
    static std::string dataPath();
    static void SetDataPath(std::string path);
    static std::string persistentDataPath();
    static std::string abMd5FolderPath();

    // Where downloaded bundles live, for the platform in force when this class was first used.
    static std::string AssetBundleLoadFullPath_RootAB();
    static std::string AssetBundleLoadFullPath_RootPlatform();
    static std::string AssetBundleLoadFullPath_RootData();

    // Where the bundle tools write, beside dataPath.
    static std::string AssetBundleBuildFullPath_PlatformRoot();
    static std::string AssetBundleBuildFullPath_RootABVersion();
    static std::string AssetBundleBuildFullPath_RootPlatform();
    static std::string AssetBundleBuildFullPath_RootData();

    static std::string AssetPathToResourcePath(std::string_view assetPath);
    static std::string ResourcesPathToQorvResAssetPath(std::string_view resPath);
    static std::string AssetPathToFullPath(std::string_view assetPath);
    static std::string FullPathToAssetPath(std::string_view fullPath);

    // A bundle's file: the root, "/", the MD5 of the whole path, "_" and the path's last element.
    static std::string ConvertAssetFolderPathFileNameToMD5(const std::string& rootPath,
                                                           std::string_view path);
    static std::string AssetsPathToBuildRootMd5Path(std::string_view assetPath);
    static std::string AssetsPathToLoadRootMd5Path(std::string_view assetPath);
    static std::string AssetsPathToBuildRootPath(std::string_view assetPath);

    // Package folders are switched off, so no path lies in one.
    static std::string ToPackagePath(std::string_view) { return {}; }
    static std::string GetPKGPath(std::string_view) { return {}; }
    static bool IsPKGPath(std::string_view) { return false; }
    static std::string ToPackageMD5Path(std::string_view assetPath);
    static std::string pkgAssetsPathToBuildRootMd5Path(std::string_view assetPath);
    static std::string pkgAssetsPathToLoadRootMd5Path(std::string_view assetPath);

    static std::string ToAssetBytesFulPath(std::string_view path);
    static std::string GetBytesAssetPath() { return "Assets/Bytes"; }
    static std::string filePathNameToStreamingAssetsPathName(std::string_view path);
    // The file itself when it exists, or else the shipped file of its name.
    static std::string GetFileRealExistPath(const std::string& fullPath);
    static std::string GetStreamingAssetsPathForWeb(const std::string& path) { return path; }
    static std::string GetPersistentPathForWeb(const std::string& path) { return "file://" + path; }
    static std::string GetPathWithSpecifiedExtension(std::string_view path, std::string_view extension);
};

}  // namespace Tavrin
