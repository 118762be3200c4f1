// The data bundles and the notice.
#include "assets/QorvPathManager.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "data/store/PlayerSave.h"
#include "data/store/Tables.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "net/login/NetMgr.h"
#include "ui/framework/ClientMessage.h"

namespace Tavrin {
namespace {

using engine::Application;
using engine::WebRequest;

constexpr int kBundleCount = 9;
// Part of each cached file's name. Raising it makes every cached bundle miss, so all of them are
// fetched again.
constexpr int kBundleVersion = 1;
constexpr const char* kNoticeVersionPreference = "notice_ver";

// Brings a bundle into the cache unless it is there. Gives why that failed, or nothing.
engine::Task<std::string> CacheBundle(std::string url) {
    // The server chose the address, and must not get to read this machine's files.
    if (!url.starts_with("https://") && !url.starts_with("http://")) co_return "It is no web address.";
    // The digest turns an address full of slashes and colons into a plain file name. The name
    // depends on the address and not on the content, so changed bundles need a new address or a
    // higher kBundleVersion.
    const std::string path = fmt::format("{}/BundleCache/{}.{}", Application::DataFolder(),
                                         base::ToHex(base::Md5(url)), kBundleVersion);
    // The file is trusted as it stands. That holds because only bodies that opened as a bundle are
    // written below.
    if (base::FileExists(path)) co_return "";

    WebRequest request = WebRequest::Get(url);
    while (!request.IsDone()) co_await engine::NextFrame();
    if (request.Failed()) co_return request.Error();
    // A server can answer with an error page and still count as successful. Checked before the
    // write, such a page never enters the cache.
    if (!engine::AssetBundle::FromBytes(request.Body())) co_return "It is no bundle.";
    std::string error;
    // Written in one piece, so an interrupted write leaves no half file for the existence test to
    // accept.
    co_return base::WriteFileAtomic(path, request.Body(), &error) ? "" : error;
}

void ShowProgress(int done) {
    ClientMessage::show(fmt::format("正在更新数据({}/{})，请稍等...", done, kBundleCount), 2, false);
}

void StoreNotice(const base::Json& notice) {
    const int version = base::TruncateToInt(notice["ver"].AsDouble());
    // The saved version only rises, but the text is replaced regardless: with 3 saved, a notice of
    // version 2 leaves the 3 and still shows its content. A version of 3.7 counts as 3.
    if (version > PlayerSave::getInt(kNoticeVersionPreference, 0, false))
        PlayerSave::setInt(kNoticeVersionPreference, version, false);
    Tables::updateRecord("Notice", 1, "Content", notice["content"].AsString());
}

}  // namespace

void NetMgr::c_checkFileVersionDone(const std::string& url) {
    DebugManager::Log("download data url: " + url);
    ClientMessage::show("检查更新文件。。。", 2, false);
    // Every platform other than iOS, a desktop included, takes the android bundles.
    const bool iPhone = Application::Platform() == engine::RuntimePlatform::iOS;
    StartRoutine(downloadDataFile(url + "/Server/DataBundles/" + (iPhone ? "ios/" : "android/")));
}

engine::Routine NetMgr::downloadDataFile(std::string address) {
    ShowProgress(0);
    co_await engine::NextFrame();
    for (int number = 1; number <= kBundleCount; ++number) {
        const std::string url = fmt::format("{}{}{}", address, number, QorvPathManager::abExtension);
        DebugManager::Log("download: " + url);
        const std::string error = co_await CacheBundle(url);
        // The first failure ends the run. Bundles already cached stay, so if number 4 fails, the
        // next run passes over 1 to 3 and asks for 4 again.
        if (!error.empty()) {
            DebugManager::LogError("download failed: ");
            DebugManager::LogError(error);
            ClientMessage::show("更新数据失败，请检查网络。", 5, false);
            co_await engine::NextFrame();
            co_return;
        }
        ShowProgress(number);
    }
}

engine::Routine NetMgr::download_notice() {
    WebRequest request = WebRequest::Get(engine::Settings::Get("noticeServer") + "notice.json");
    while (!request.IsDone()) co_await engine::NextFrame();
    if (request.Failed()) co_return ClientMessage::show(request.Error(), 3, false);

    DebugManager::Log(request.Body());
    const base::Json notice = base::Json::Parse(request.Body());
    if (!notice) DebugManager::LogError("Is not valid JSON");
    // A notice that lacks either member changes neither the saved version nor the table.
    if (notice.Has("ver") && notice.Has("content")) StoreNotice(notice);
}

}  // namespace Tavrin
