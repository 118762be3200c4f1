/*
 * Builds the paths of assets and bundles by joining strings; only GetFileRealExistPath checks
 * whether a file exists. The settings sit in one shared PathSettings, and paths are worked out
 * anew on each call, so a setter affects the build paths asked for after it. Build and load paths
 * name a bundle through the same DigestName, which lets a file written under one root be found
 * under the other.
 */
#include "assets/QorvPathManager.h"

#include "assets/QorvAssetBundleUtility.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/resources/Paths.h"

namespace Tavrin {
namespace {

using Toolbox = QorvAssetBundleUtility;

// On Android or iOS the stored value is ignored. Elsewhere it decides, so a desktop tool can build
// for "iOS".
std::string PlatformOr(const std::string& stored) {
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android: return QorvPathManager::platform_Android;
        case engine::RuntimePlatform::iOS: return QorvPathManager::platform_Ios;
        default: return stored;
    }
}

struct PathSettings {
    std::string lastBuildVersion;
    std::string buildVersion;
    std::string toPlatform = QorvPathManager::platform_Android;
    // Members are initialised in the order of declaration, so this must stay below `toPlatform`.
    // It is worked out once and SetToPlatform does not change it.
    std::string loadPlatform = PlatformOr(toPlatform);
    std::string channel = "default_chanel";
    std::string dataPath = engine::Paths::Content();
};

// The first call from any function creates the settings and thereby fixes `loadPlatform`. The
// reference lets setters write to the same object that getters read.
PathSettings& Stored() {
    return base::FirstUse<PathSettings>();
}

std::string ForwardSlashes(std::string_view path) {
    return base::Replace(path, "\\", "/");
}
std::string LastElement(std::string_view path) {
    return base::FileName(ForwardSlashes(path));
}
// The path goes to the hash as given; only the last element has its slashes turned. Build and load
// must therefore spell a path the same way to arrive at the same name.
std::string DigestName(std::string_view path) {
    return Toolbox::StringToMD5Hash(path) + "_" + LastElement(path);
}

}  // namespace

std::string QorvPathManager::lastBuildVersion() {
    return Stored().lastBuildVersion;
}
void QorvPathManager::SetLastBuildVersion(std::string version) {
    Stored().lastBuildVersion = std::move(version);
}
std::string QorvPathManager::buildVersion() {
    return Stored().buildVersion;
}
void QorvPathManager::SetBuildVersion(std::string version) {
    Stored().buildVersion = std::move(version);
}
std::string QorvPathManager::ToPlatform() {
    return PlatformOr(Stored().toPlatform);
}
// On a phone the value is stored, but ToPlatform goes on returning the phone's own.
void QorvPathManager::SetToPlatform(std::string platform) {
    Stored().toPlatform = std::move(platform);
}
std::string QorvPathManager::Channel() {
    return Stored().channel;
}
void QorvPathManager::SetChannel(std::string channel) {
    Stored().channel = std::move(channel);
}
std::string QorvPathManager::updateInfoFileName() {
    return ToPlatform() + "UpdateInfo";
}

std::string QorvPathManager::dataPath() {
    return Stored().dataPath;
}
void QorvPathManager::SetDataPath(std::string path) {
    Stored().dataPath = std::move(path);
}
std::string QorvPathManager::persistentDataPath() {
    return engine::Application::DataFolder();
}
std::string QorvPathManager::abMd5FolderPath() {
    return dataPath() + "/Editor/QorvNABMd5";
}

std::string QorvPathManager::AssetBundleLoadFullPath_RootAB() {
    return persistentDataPath() + "/AssetBundle";
}
// Uses the fixed `loadPlatform` instead of ToPlatform(), so choosing another build target does not
// move the folder of downloaded bundles.
std::string QorvPathManager::AssetBundleLoadFullPath_RootPlatform() {
    return AssetBundleLoadFullPath_RootAB() + "/" + Stored().loadPlatform;
}
std::string QorvPathManager::AssetBundleLoadFullPath_RootData() {
    return AssetBundleLoadFullPath_RootPlatform() + "/Data";
}

// With dataPath "/proj/Assets" and the default settings on a desktop, this gives
// "/proj/AssetBundle/default_chanel/Android".
std::string QorvPathManager::AssetBundleBuildFullPath_PlatformRoot() {
    return base::FolderOf(dataPath()) + "/AssetBundle/" + Channel() + "/" + ToPlatform();
}

std::string QorvPathManager::lastBuildVersionFolder() {
    return base::IsBlank(lastBuildVersion()) ? "default" : lastBuildVersion();
}

// The folder follows lastBuildVersion, so SetBuildVersion alone does not move the output.
std::string QorvPathManager::AssetBundleBuildFullPath_RootABVersion() {
    return AssetBundleBuildFullPath_PlatformRoot() + "/" + lastBuildVersionFolder();
}

std::string QorvPathManager::AssetBundleBuildFullPath_RootPlatform() {
    return AssetBundleBuildFullPath_RootABVersion() + "/" + ToPlatform();
}
// The platform occurs twice in the result: the defaults give
// "/proj/AssetBundle/default_chanel/Android/default/Android/Data".
std::string QorvPathManager::AssetBundleBuildFullPath_RootData() {
    return AssetBundleBuildFullPath_RootPlatform() + "/Data";
}

// "Assets/Resources/ui/a.png" becomes "ui/a.png". A path outside that folder, or one already
// shortened, comes back unchanged.
std::string QorvPathManager::AssetPathToResourcePath(std::string_view assetPath) {
    const std::string prefix = ResourcesPathToQorvResAssetPath("");
    return assetPath.starts_with(prefix) ? base::Replace(assetPath, prefix, "") : std::string(assetPath);
}

std::string QorvPathManager::ResourcesPathToQorvResAssetPath(std::string_view resPath) {
    return base::Format("Assets/{0}/{1}", mainResources, resPath);
}

// The leading "Assets/" has to go because dataPath already stands for that folder: with
// "/proj/Assets", the path "Assets/ui/a.png" becomes "/proj/Assets/ui/a.png".
std::string QorvPathManager::AssetPathToFullPath(std::string_view assetPath) {
    return dataPath() + "/" + Toolbox::StringTrim(ForwardSlashes(assetPath), "Assets/", "");
}

// Cuts at the first "Assets" in the path, so "/proj/Assets/ui/a.png" becomes "Assets/ui/a.png".
// Without a match the whole path is returned, with its slashes turned.
std::string QorvPathManager::FullPathToAssetPath(std::string_view fullPath) {
    const std::size_t start = fullPath.find("Assets");
    return ForwardSlashes(start == std::string_view::npos ? fullPath : fullPath.substr(start));
}

std::string QorvPathManager::ConvertAssetFolderPathFileNameToMD5(const std::string& rootPath,
                                                                 std::string_view path) {
    return rootPath + "/" + DigestName(path);
}

// The path is shortened before hashing, so "Assets/Resources/ui/a" and "ui/a" lead to the same
// file.
std::string QorvPathManager::AssetsPathToBuildRootMd5Path(std::string_view assetPath) {
    return ConvertAssetFolderPathFileNameToMD5(AssetBundleBuildFullPath_RootData(),
                                               AssetPathToResourcePath(assetPath));
}

// Has to shorten and hash just as the build version does; a change to one alone would leave built
// bundles unfindable.
std::string QorvPathManager::AssetsPathToLoadRootMd5Path(std::string_view assetPath) {
    return ConvertAssetFolderPathFileNameToMD5(AssetBundleLoadFullPath_RootData(),
                                               AssetPathToResourcePath(assetPath));
}

// With no digest in the name, assets from different folders that share a last element get the same
// path.
std::string QorvPathManager::AssetsPathToBuildRootPath(std::string_view assetPath) {
    return AssetBundleBuildFullPath_RootData() + "/" + LastElement(assetPath);
}
std::string QorvPathManager::ToPackageMD5Path(std::string_view assetPath) {
    return DigestName(ToPackagePath(assetPath));
}
std::string QorvPathManager::pkgAssetsPathToBuildRootMd5Path(std::string_view assetPath) {
    return AssetBundleBuildFullPath_RootData() + "/" + ToPackageMD5Path(assetPath);
}
std::string QorvPathManager::pkgAssetsPathToLoadRootMd5Path(std::string_view assetPath) {
    return AssetBundleLoadFullPath_RootData() + "/" + ToPackageMD5Path(assetPath);
}
std::string QorvPathManager::ToAssetBytesFulPath(std::string_view path) {
    return dataPath() + "/Bytes/" + LastElement(path) + ".bytes";
}

// Folders are dropped, so shipped files are looked for directly in the streaming assets folder and
// are told apart by name alone.
std::string QorvPathManager::filePathNameToStreamingAssetsPathName(std::string_view path) {
    return std::string(engine::Paths::StreamingAssets()) + "/" + LastElement(path);
}

// The fallback is not checked, so the returned path may name a file that does not exist; the
// caller finds out when it reads.
std::string QorvPathManager::GetFileRealExistPath(const std::string& fullPath) {
    return base::FileExists(fullPath) ? fullPath : filePathNameToStreamingAssetsPathName(fullPath);
}

// The extension is appended as given and must bring its own dot: "ui\a.png" with ".info" becomes
// "ui/a.info".
std::string QorvPathManager::GetPathWithSpecifiedExtension(std::string_view path,
                                                           std::string_view extension) {
    const std::string plain = ForwardSlashes(path);
    return base::JoinPath(base::FolderOf(plain), base::FileStem(plain).append(extension));
}

}  // namespace Tavrin
