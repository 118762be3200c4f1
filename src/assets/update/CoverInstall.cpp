#include "assets/update/CoverInstall.h"

#include <array>
#include <filesystem>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"

namespace Tavrin {

namespace {

namespace fs = std::filesystem;
using Toolbox = QorvAssetBundleUtility;

constexpr char kVersionAsset[] = "gameVersion.txt";

std::string InDataRoot(const std::string& name) {
    return QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + name;
}

std::string VersionIn(const std::string& bundleFile) {
    const auto bundle = engine::AssetBundle::FromBytes(base::ReadFile(bundleFile).value_or(""));
    return bundle ? bundle->MainText().value_or("") : "";
}

std::array<int, 3> Parts(const std::string& version) {
    std::vector<std::string> texts = base::Split(version, '.');
    texts.resize(3);
    return {base::ParseInt(texts[0]).value_or(0), base::ParseInt(texts[1]).value_or(0),
            base::ParseInt(texts[2]).value_or(0)};
}

// Through links too.
bool LiesBelow(const fs::path& file, const fs::path& root) {
    std::error_code ignored;
    const fs::path folder = fs::weakly_canonical(file.parent_path(), ignored) / "";
    return folder.string().starts_with((fs::weakly_canonical(root, ignored) / "").string());
}

}  // namespace

std::string CoverInstall::PackageVersion() {
    const auto shipped = engine::Resources::FindFile("", kVersionAsset, {QorvPathManager::abExtension});
    return shipped ? VersionIn(*shipped) : "";
}

std::string CoverInstall::StoredVersion() {
    return VersionIn(InDataRoot(kVersionAsset) + QorvPathManager::abExtension);
}

bool CoverInstall::IsDue(const std::string& packageVersion, const std::string& storedVersion) {
    engine::Log::Info("qorvlog-- check cover  version in PKG: " + packageVersion);
    if (storedVersion.empty()) return true;
    engine::Log::Info("qorvlog-- check cover  pre version : " + storedVersion);
    if (storedVersion == packageVersion || Parts(packageVersion) > Parts(storedVersion)) return true;

    const std::optional<std::string> installed =
        base::ReadFile(InDataRoot(QorvPathManager::inApkVersionFile));
    if (!installed || *installed == packageVersion) return false;
    engine::Log::Info("qorvlog-- check cover  lastInstalledVersion: " + *installed);
    return true;
}

void CoverInstall::Perform(const std::string& packageVersion) {
    const std::string root = QorvPathManager::AssetBundleLoadFullPath_RootAB();
    for (const std::string& file : base::ListFiles(root, true)) {
        if (LiesBelow(file, root)) Toolbox::DeleteFile(file);
    }
    Toolbox::WriteFileAtEnd(InDataRoot(QorvPathManager::inApkVersionFile), packageVersion, true);
}

void CoverInstall::CheckDeletedFiles() {
    const std::string root = QorvPathManager::AssetBundleLoadFullPath_RootPlatform();
    for (const std::string& name : base::SplitNonEmpty(
             Toolbox::ReadFileTrim(root + "/" + QorvPathManager::deletedABFilesInfoName), '\n')) {
        const std::optional<std::string> file = base::ConfinePath(root, name);
        if (file && LiesBelow(*file, root)) {
            Toolbox::DeleteFile(*file);
        } else {
            DebugManager::LogError("the list of deleted files names one outside its folder: " + name);
        }
    }
}

}  // namespace Tavrin
