#include "core/loader/ResourceInterface.h"

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/loader/ResourceManager.h"

namespace Tavrin {

ResourceInterface::ResourceInterface(const std::string& name, const std::string& append, int version) {
    const std::string url = ResourceManager::Path() + name + QorvPathManager::abExtension + append;
    cacheFile_ = base::Format("{0}/BundleCache/{1}_{2}", QorvPathManager::persistentDataPath(),
                              QorvAssetBundleUtility::StringToMD5Hash(url), version);
    bundle_ = engine::AssetBundle::FromBytes(base::ReadFile(cacheFile_).value_or(""));
    if (!bundle_) download_ = engine::WebRequest::Get(url);
}

bool ResourceInterface::isDone() {
    if (download_ && download_->IsDone()) TakeDownload();
    return !download_ && !ended_;
}

float ResourceInterface::Progress() {
    if (isDone()) return 1;
    return download_ ? download_->DownloadProgress() : 0;
}

void ResourceInterface::End() {
    download_.reset();
    bundle_.reset();
    ended_ = true;
}

void ResourceInterface::TakeDownload() {
    error_ = download_->Error();
    if (error_.empty()) bundle_ = engine::AssetBundle::FromBytes(download_->Body());
    if (bundle_) {
        QorvAssetBundleUtility::WriteBinaryFile(cacheFile_, download_->Body());
    } else if (error_.empty()) {
        error_ = "not a bundle";
    }
    download_.reset();
}

}  // namespace Tavrin
