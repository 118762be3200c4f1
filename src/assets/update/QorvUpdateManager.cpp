/*
 * Runs the update screen as a state machine: OnUpdate handles currentStep_ once a frame, and a
 * handler moves on with ChangeToStep, which takes effect at the next update. Longer work puts the
 * machine in a waiting step and lets a callback or routine choose what follows. The full path
 * checks for a cover install, reads the local version, asks for the server list, downloads and
 * unpacks an update if one is due, loads the data and enters the login scene. A failed version
 * check, download or unpacking leaves the machine in STEP_WAIT with a message.
 */
#include "assets/update/QorvUpdateManager.h"

#include <array>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvAssetLoadManager.h"
#include "assets/QorvPathManager.h"
#include "assets/bundles/ABCachBehaviour.h"
#include "assets/update/CoverInstall.h"
#include "assets/update/PackIndex.h"
#include "assets/update/QorvDownloader.h"
#include "assets/update/QorvDownloaderAssist.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/GameVersion.h"
#include "core/Messenger.h"
#include "core/debug/OutLogBehaviour.h"
#include "data/gamedata/GameDataManager.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "net/login/HttpManager.h"
#include "net/login/SystemLogin.h"
#include "ui/framework/MsgBoxOkCancel.h"

namespace Tavrin {

namespace {

using enum QorvUpdateManager::UpdateStep;
using Toolbox = QorvAssetBundleUtility;

constexpr int kUpToDate = 200;
constexpr int kHttpPort = 80;

std::string Text(const std::string& name) {
    return LocalizationInfo::getText("UI.UpData." + name);
}

// A missing key reads as an empty string, so callers test for "" instead of handling an exception.
std::string ValueOf(const std::map<std::string, std::string>& info, const std::string& key) {
    return info.contains(key) ? info.at(key) : "";
}

std::string UpdateInfo(const std::string& key) {
    return ValueOf(GameManager::LoginSys().updateInfoFilePost, key);
}

std::string ExtendInfo(const std::string& key) {
    return ValueOf(GameManager::LoginSys().extendInfoFilePost, key);
}

// A size that is missing or not a number counts as 0, so it affects the displayed figures but does
// not stop the download.
std::int64_t Bytes(const std::string& size) {
    return base::ParseInt64(size).value_or(0);
}

std::string InUnit(double bytes, QorvUpdateManager::Unit unit) {
    return base::FormatDouble(bytes / unit.bytes, "F2") + unit.name;
}

std::string DownloadQuestion(const std::string& size) {
    return base::Replace(Text("Download"), "{0}",
                         InUnit(Bytes(size), QorvUpdateManager::SizeUnit(Bytes(size))));
}

// True when the package on disk is the one the server describes, so that a finished download is
// not repeated. A file that cannot be read, or a missing digest in the server's answer, counts as
// no package.
bool HasUpdatePackage() {
    const std::optional<std::string> digest = base::Md5OfFile(QorvDownloader::PackageFile());
    return digest && base::EqualsIgnoreCase(base::ToHex(*digest), UpdateInfo("md5"));
}

}  // namespace

ENGINE_COMPONENT(QorvUpdateManager);

QorvUpdateManager::Unit QorvUpdateManager::SizeUnit(std::int64_t total) {
    constexpr std::array<Unit, 4> kUnits = {{{"B", 1}, {"KB", 1 << 10}, {"MB", 1 << 20}, {"GB", 1 << 30}}};
    // 1500000 bytes is 1464.8 KB, which is too much, and then 1.43 MB, so the unit is MB. The
    // limit of 1000 keeps at most three digits before the point; 1000 bytes already reads as
    // 0.98KB. Sizes of 1000 GB and more stay in GB.
    for (const Unit& unit : kUnits) {
        if (total / unit.bytes < 1000) return unit;
    }
    return kUnits.back();
}

void QorvUpdateManager::Describe(engine::Fields& fields) {
    fields("uiRoot", uiRoot_);
    fields("infoLabel", infoLabel_);
    fields("completeSizelabel", completeSizelabel_);
    fields("progressBar", progressBar_);
}

void QorvUpdateManager::OnWake() {
    // Holds the current scene's name until loadLoginScene puts the next one in its place.
    ABCachBehaviour::instance().cachSceneName = engine::Scene::Get().LoadedName();
    OutLogBehaviour::CheckActive();
    ShowWidgets(false, false);
}

void QorvUpdateManager::OnStart() {
    GameBehaviour::PlatformSetting();
}

void QorvUpdateManager::Init() {
    HttpManager::GetInstance().SelectExternalServer();
    inited_ = true;
}

void QorvUpdateManager::ChangeToStep(UpdateStep step) {
    currentStep_ = step;
    engine::Log::Info("qorvlog-- change step to: " + base::EnumName(step));
}

void QorvUpdateManager::OnUpdate() {
    // Until Init, neither steps nor queued notices are handled, whatever step has been set.
    if (!inited_) return;
    // One notice a frame, in the order they came. This goes on in the waiting steps too, so
    // messages queued by callbacks still appear.
    if (!noticeQueue_.empty()) {
        completeSizelabel_->SetText(noticeQueue_.front());
        noticeQueue_.pop_front();
    }
    // A handler is called again every frame for as long as its step lasts. Those that start a
    // request, a routine or a load must therefore leave their step as they do so; only
    // ShowLoadingData stays in its step on purpose, to poll.
    switch (currentStep_) {
        case STEP_INIT: return BeginCheck();
        case STEP_CHECK_IF_COVER_INSTALL: return CheckIfCoverInstall();
        case STEP_CHECK_UPDATE_DATA: return LoadGameVersion();
        case STEP_DOWNLOAD_LATEST_APP: return OpenLatestApp();
        case STEP_DOWNLOAD_UPDATE_DATA: return DownloadUpdateData();
        case STEP_DOWNLOAD_EXTEND_DATA: return DownloadExtendData();
        case STEP_DECOMPRESS_UPDATE_DATA: StartRoutine(Decompress()); return;
        case STEP_PREPARE_LOAD_NEXT_SCENE: return BeginLoadingData();
        case STEP_LOAD_ASSET_DATA: return ShowLoadingData();
        case STEP_LOAD_NEXT_SCENE: StartRoutine(loadLoginScene()); return;
        case STEP_SHOW_DECOMPRESS_UPDATE_DATA_PROGRESS:
        case STEP_WAIT: return;
    }
}

void QorvUpdateManager::BeginCheck() {
    // Drops messages left from before, so that the check starts with its own.
    noticeQueue_.clear();
    Notify("wait");
    ShowWidgets(true, false);
    ChangeToStep(STEP_CHECK_IF_COVER_INSTALL);
}

void QorvUpdateManager::CheckIfCoverInstall() {
    // Kept in the member because OnExtenFileDownLoadComplete later records this version for the
    // extra data.
    strStreamVersion_ = CoverInstall::PackageVersion();
    if (strStreamVersion_.empty()) {
        engine::Log::Info("qorvlog-- check cover  version in PKG lost");
        ReportVersionLost();
        return ChangeToStep(STEP_WAIT);
    }
    // Comes before the local version is loaded in the next step, so that step sees the state after
    // any cover install.
    if (CoverInstall::IsDue(strStreamVersion_, CoverInstall::StoredVersion()))
        CoverInstall::Perform(strStreamVersion_);
    ChangeToStep(STEP_CHECK_UPDATE_DATA);
}

void QorvUpdateManager::LoadGameVersion() {
    ShowWidgets(true, false);
    // The answer comes through OnUpdateGameVersion, and without the waiting step the next frame
    // would ask again.
    ChangeToStep(STEP_WAIT);
    StartRoutine(
        QorvAssetLoadManager::instance().LoadGameVersion({this, &QorvUpdateManager::OnUpdateGameVersion}));
}

void QorvUpdateManager::OnUpdateGameVersion(const std::string& version) {
    // The step stays STEP_WAIT, so an empty version ends the check here with the message on
    // screen.
    if (version.empty()) return ReportVersionLost();
    GameVersion::SetGameVersion(version);
    infoLabel_->SetText(Text("version") + version);
    Notify("checking");
    GameManager::LoginSys().ReqServerList({this, &QorvUpdateManager::CheckServerCallBack});
}

void QorvUpdateManager::ReportVersionLost() {
    infoLabel_->SetText(Text("versionLost"));
    Notify("versionLost");
}

// Chooses the way on from the server's code: straight to the data, a new app, or an update
// package. Any other code only shows a connection error and leaves the step as it is.
void QorvUpdateManager::CheckServerCallBack(int code) {
    switch (code) {
        case kUpToDate: return ChangeToStep(STEP_PREPARE_LOAD_NEXT_SCENE);
        case SystemLogin::kCodeUpdateNeeded: return Ask(Text("DownloadAPK"), STEP_DOWNLOAD_LATEST_APP);
        case SystemLogin::kCodeCheckedUpdateNeeded:
            // The package may be left from an earlier run. If its digest matches, the question and
            // the download are skipped.
            if (HasUpdatePackage()) return ChangeToStep(STEP_DECOMPRESS_UPDATE_DATA);
            return Ask(DownloadQuestion(UpdateInfo("size")), STEP_DOWNLOAD_UPDATE_DATA);
        default: return Notify("connectError");
    }
}

void QorvUpdateManager::ExtenDataReqCallBack(int code) {
    if (code != kUpToDate) return Notify("connectError");
    Ask(DownloadQuestion(ExtendInfo("size")), STEP_DOWNLOAD_EXTEND_DATA);
}

void QorvUpdateManager::Ask(const std::string& question, UpdateStep agreed) {
    // The button only sets the step; the work itself begins in the next OnUpdate.
    MsgBoxOkCancel::show("[b]" + Text("WindowTitle") + "[/b]\n" + question,
                         {this, [this, agreed] { ChangeToStep(agreed); }}, &engine::Application::Quit);
}

void QorvUpdateManager::OpenLatestApp() {
    ShowWidgets(false, false);
    ChangeToStep(STEP_WAIT);
    Notify("DownloadLastestApp");
    if (!UpdateInfo("downloadUrl").empty()) engine::Application::OpenUrl(UpdateInfo("downloadUrl"));
}

void QorvUpdateManager::DownloadUpdateData() {
    // Set first, so that the early return for an empty address also leaves the download step and
    // reports the error just once.
    ChangeToStep(STEP_WAIT);
    if (UpdateInfo("downloadUrl").empty()) return Notify("DownloadUrlError");
    ShowWidgets(true, true);
    DebugManager::Log("start download");
    StartRoutine(QorvDownloader::instance()->DownLoadUpdateFile(
        UpdateInfo("downloadUrl"), UpdateInfo("md5"), {this, &QorvUpdateManager::OnDownLoadState},
        {this, &QorvUpdateManager::OnDownLoadProgress}, {this, &QorvUpdateManager::OnDownLoadComplete},
        Bytes(UpdateInfo("size"))));
}

void QorvUpdateManager::DownloadExtendData() {
    ChangeToStep(STEP_WAIT);
    // The groups are host, port and path, which the code reads as parts[1] to parts[3]. Only plain
    // http with a path matches, and neither host nor path can contain a line break. Without a port
    // the second group is empty, and kHttpPort is used.
    const auto address = base::Regex(R"(\Ahttp://([^/:\s]+):?(\d*)(/[^\r\n]*)\z)").Find(ExtendInfo("url"));
    if (!address) return Notify("DownloadUrlError");
    ShowWidgets(true, true);
    const std::vector<std::string>& parts = address->groups;
    // Each download gets a component of its own, which destroys itself when it is done.
    Node().AddComponent<QorvDownloaderAssist>()->StartDownload(
        parts[1], base::ParseInt(parts[2]).value_or(kHttpPort), parts[3], Bytes(ExtendInfo("size")),
        {this, &QorvUpdateManager::OnDownLoadProgress},
        {this, &QorvUpdateManager::OnExtenFileDownLoadComplete});
}

void QorvUpdateManager::OnDownLoadState(const std::string& state) {
    if (state == "downloading" || state == "retry") Notify(state);
    if (state == "completed") Notify("downloaded");
    if (state == "failed") Notify("downloadFailed");
}

// Writes to the label directly instead of through the queue, so the figures do not lag behind. The
// total sets the unit for both numbers: half of 1500000 bytes reads as 0.72MB/1.43MB, not as a
// count of KB beside one of MB.
void QorvUpdateManager::OnDownLoadProgress(float progress, std::int64_t totalSize) {
    const Unit unit = SizeUnit(totalSize);
    progressBar_->SetValue(progress);
    completeSizelabel_->SetText(Text("UpDating") +
                                InUnit(static_cast<double>(totalSize) * engine::Clamp01(progress), unit) +
                                "/" + InUnit(totalSize, unit));
}

// On failure the step is still the STEP_WAIT that DownloadUpdateData set, so only the message
// changes.
void QorvUpdateManager::OnDownLoadComplete(bool success) {
    ShowWidgets(true, false);
    success ? ChangeToStep(STEP_DECOMPRESS_UPDATE_DATA) : Notify("DownloadError");
}

void QorvUpdateManager::OnExtenFileDownLoadComplete(bool success) {
    ShowWidgets(true, false);
    // Success goes back to loading the version and asking the server again, so an update that is
    // due is still found after the extra data.
    success ? ChangeToStep(STEP_CHECK_UPDATE_DATA) : Notify("DownloadError");
    if (strStreamVersion_.empty()) return DebugManager::LogError("strStreamVersion is null: ");
    if (!success) return;
    Toolbox::WriteFileAtEnd(
        QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + QorvPathManager::extendVersionFileName,
        strStreamVersion_, true);
}

// The update package is a compressed pack of files, which go to the data folder one a frame.
engine::Routine QorvUpdateManager::Decompress() {
    // Leaves the step that starts this routine, since OnUpdate would start another for each frame
    // spent in it. The new step does nothing in OnUpdate except let the notices through.
    ChangeToStep(STEP_SHOW_DECOMPRESS_UPDATE_DATA_PROGRESS);
    ShowWidgets(true, true);
    try {
        const std::string packFile =
            Toolbox::DecompressFileLZMATo(QorvDownloader::PackageFile(), ".pack", false);
        const std::string pack = base::ReadFile(packFile).value_or("");
        // The pack is in memory from here on, so the unpacked copy is removed before anything
        // below can throw.
        Toolbox::DeleteFile(packFile);
        for (const auto& file :
             PackIndex::Read(pack, std::ssize(pack), QorvPathManager::AssetBundleLoadFullPath_RootData())) {
            if (!Toolbox::WriteBinaryFile(file.path, pack.substr(file.offset, file.length)))
                throw std::runtime_error("cannot write " + file.path);
            // Measured by the end of the file within the pack: one that starts at byte 3000 with a
            // length of 1000 brings a pack of 8000 bytes to 50.00%.
            progressBar_->SetValue(static_cast<float>(file.offset + file.length) / pack.size());
            AddTextToNoticeQueue(Text("unzipupdata") + base::FormatFloat(progressBar_->Value() * 100, "F2") +
                                 "%");
            // One file and one notice a frame match the rate at which OnUpdate empties the queue,
            // so the percentage keeps up with the bar.
            co_await engine::NextFrame();
        }
        // Runs only when every file has been written; an exception in the loop skips it and the
        // step after it.
        CoverInstall::CheckDeletedFiles();
        ChangeToStep(STEP_PREPARE_LOAD_NEXT_SCENE);
    } catch (const std::exception& failure) {
        DebugManager::LogException(failure);
        Notify("DownloadError");
        ChangeToStep(STEP_WAIT);
    }
}

void QorvUpdateManager::BeginLoadingData() {
    ChangeToStep(STEP_LOAD_ASSET_DATA);
    ShowWidgets(true, true);
    Notify("loadingData");
    GameDataManager::GetInstance().LoadAll();
}

void QorvUpdateManager::ShowLoadingData() {
    const GameDataManager& data = GameDataManager::GetInstance();
    // The bounds are reversed because the count of loading tables falls to 0: with 10 of 40 left,
    // the bar stands at 0.75.
    progressBar_->SetValue(engine::InverseLerp(data.totalTableCount(), 0, data.loadingTableCount()));
    if (!data.LoadFinish()) return;
    ChangeToStep(STEP_LOAD_NEXT_SCENE);
    ShowWidgets(true, false);
    Notify("enteringGame");
}

// The screen stays up through the next scene's load, until that scene says that its own is ready.
engine::Routine QorvUpdateManager::loadLoginScene() {
    ChangeToStep(STEP_WAIT);
    co_await engine::EndOfFrame();
    // Both must outlive the scene: this node carries the listener, and uiRoot_ is the screen that
    // stays visible.
    Node().MakePersistent();
    uiRoot_->MakePersistent();
    // Registered before the scene name changes, so the listener is in place when the next scene's
    // UI reports.
    Messenger::AddListener(Messenger::eEvent::allUIloaded, this, &QorvUpdateManager::OnNextSceneUILoaded);
    ABCachBehaviour::instance().cachSceneName = "Login";
}

void QorvUpdateManager::OnNextSceneUILoaded() {
    // Removed before the node is destroyed, so that the messenger keeps no listener on a component
    // that is gone.
    Messenger::RemoveListener(Messenger::eEvent::allUIloaded, this, &QorvUpdateManager::OnNextSceneUILoaded);
    engine::Destroy(uiRoot_);
    engine::Destroy(&Node());
}

void QorvUpdateManager::Notify(const std::string& textName) {
    AddTextToNoticeQueue(Text(textName));
}

void QorvUpdateManager::ShowWidgets(bool notice, bool bar) {
    completeSizelabel_->Node().SetActive(notice);
    progressBar_->Node().SetActive(bar);
}

}  // namespace Tavrin
