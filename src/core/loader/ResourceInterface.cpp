#include "core/loader/ResourceInterface.h"

#include "assets/QorvPathManager.h"
#include "core/DebugManager.h"
#include "core/loader/ResourceManager.h"

namespace Tavrin {

ResourceInterface::ResourceInterface(const std::string& name, const std::string& append, int version)
    : url_(ResourceManager::Path() + name + QorvPathManager::abExtension + append),
      version_(version),
      bundle_(engine::BundleCache::Open(url_, version)) {
    if (!bundle_) download_ = engine::WebRequest::Get(url_);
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
        if (!engine::BundleCache::Store(url_, version_, download_->Body()))
            DebugManager::LogWarning("cannot cache " + url_);
    } else if (error_.empty()) {
        error_ = "not a bundle";
    }
    download_.reset();
}

}  // namespace Tavrin
