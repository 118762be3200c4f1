/*
 * Downloads the update package in a routine, checks it against an MD5 digest and stores it at
 * PackageFile(), reporting through three callbacks. OnWake puts the component in the shared slot
 * that instance() reads, so the scene must have woken it before a download is asked for. The
 * per-frame update has no part in the download: it drives the login system.
 */
#include "assets/update/QorvDownloader.h"

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/GameManager.h"
#include "engine/resources/Fields.h"
#include "engine/web/WebRequest.h"
#include "net/login/SystemLogin.h"

namespace Tavrin {

namespace {

constexpr int kTries = 2;
constexpr float kSettleSeconds = 0.5f;

bool IsWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           url.find_first_of("\r\n") == std::string_view::npos;
}

// Only a package with the right digest reaches the disk.
bool Install(const std::string& bytes, const std::string& md5) {
    // The digest is compared first, so a package that does not match never replaces the file on
    // disk. An empty `md5` matches nothing.
    return base::EqualsIgnoreCase(base::ToHex(base::Md5(bytes)), md5) &&
           QorvAssetBundleUtility::WriteBinaryFile(QorvDownloader::PackageFile(), bytes);
}

}  // namespace

ENGINE_COMPONENT(QorvDownloader);

engine::Ref<QorvDownloader> QorvDownloader::instance() {
    return base::FirstUse<engine::Ref<QorvDownloader>>();
}

std::string QorvDownloader::PackageFile() {
    return QorvPathManager::AssetBundleLoadFullPath_RootAB() + "/" + QorvPathManager::updateFileName +
           QorvPathManager::compressExtension;
}

void QorvDownloader::OnWake() {
    base::FirstUse<engine::Ref<QorvDownloader>>() = this;
}

void QorvDownloader::OnUpdate() {
    GameManager::LoginSys().Update();
}

engine::Routine QorvDownloader::DownLoadUpdateFile(std::string url, std::string md5, StateCallback onState,
                                                   ProgressCallback onProgress, Callback<bool> onDone,
                                                   std::int64_t totalSize) {
    onState("downloading");
    bool succeeded = false;
    // An address that IsWebAddress refuses skips the loop, and the caller still hears "failed" and
    // then onDone(false).
    for (int attempt = 1; attempt <= kTries && !succeeded && IsWebAddress(url); ++attempt) {
        engine::WebRequest request = engine::WebRequest::Get(url);
        while (!request.IsDone()) {
            onProgress(request.DownloadProgress(), totalSize);
            co_await engine::NextFrame();
        }
        // The loop ends without reporting the last figure, so it is sent once more here.
        onProgress(request.DownloadProgress(), totalSize);
        co_await engine::Seconds(kSettleSeconds);
        if (request.Failed()) continue;
        succeeded = Install(request.Body(), md5);
        // Announced only when another attempt follows.
        if (!succeeded && attempt < kTries) onState("retry");
    }
    onState(succeeded ? "completed" : "failed");
    co_await engine::NextFrame();
    onDone(succeeded);
}

}  // namespace Tavrin
