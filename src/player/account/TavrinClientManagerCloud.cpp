/*
 * Moves copies of the save between the device and the server, each transfer as a coroutine. An
 * upload gets its form from UploadForm, which reads the file decrypted, and then polls the request
 * until it is done. A download ends in InstallDownload, which installs the reply under the key of
 * the account that asked for it. Entry points test inProgress_ or downloadingFile_ before a
 * transfer starts, and the coroutine hands the same flag to its Activity. The account may change
 * during a wait, so coroutines take the key they need before the first one.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/web/WebRequest.h"
#include "kit/widgets/Label.h"
#include "player/account/Activity.h"
#include "player/account/ErrorCode.h"
#include "player/account/TavrinClientManager.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SaveCopies.h"
#include "player/save/SaveFault.h"
#include "player/save/SaveFiles.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/meta/login/LoginPanel.h"

// Copies of the save on the server. They travel as plain databases and are encrypted again on arrival.
namespace Tavrin {
namespace {

// transferDBFileCoroutine uploads under this name and DownloadTransferSave asks for it, so both
// must use the same one.
constexpr const char* kTransferName = "transfer_v2";
constexpr float kUploadPollSeconds = 0.1f;
constexpr float kSupportPollSeconds = 0.5f;

// A link in the account's folder may lead to anyone's files, so no upload follows one.
bool PassesOverLink(const std::string& path, std::string_view upload) {
    if (!base::IsLink(path)) return false;
    engine::Log::Warning(
        base::Format("The {0} passes over {1}: a link, which the game does not follow", upload, path));
    return true;
}

// A folder's own files, then those of each folder in it.
std::vector<std::string> GetDirectoryFilesCount(const std::string& folder) {
    constexpr std::string_view kUpload = "support upload";
    // The result is the paths themselves; the caller takes the count from size().
    std::vector<std::string> files = base::ListFiles(folder);
    std::erase_if(files, [&](const std::string& file) {
        // The suffix test comes first, so a name ending in .upload is dropped without a log line,
        // while a link is dropped with a warning.
        return file.ends_with(".upload") || PassesOverLink(file, kUpload);
    });
    for (const std::string& inner : base::ListFolders(folder)) {
        // Tested before the recursion, so a linked folder is not listed at all. A link back to a
        // parent folder could otherwise recurse without end.
        if (!PassesOverLink(inner, kUpload))
            std::ranges::copy(GetDirectoryFilesCount(inner), std::back_inserter(files));
    }
    return files;
}

SaveCopies CopiesOfSave(const std::string& accountKey) {
    return SaveCopies(DataService::DBFilePath(), DataService::GenerateDBKey(accountKey));
}

// The player may keep files in the daily folder, or put a link there: only the game's copies of this save
// leave the device.
bool IsOwnDailyCopyToSend(const SaveCopies& copies, const std::string& file) {
    if (copies.IsOwnDailyCopy(file)) return true;
    engine::Log::Warning(base::Format("The daily upload passes over {0}: no copy that the game made", file));
    return false;
}

std::vector<std::string> OwnDailyCopies(const std::string& accountKey) {
    // Built once for the whole list, since the path and key are the same for each file tested.
    const SaveCopies copies = CopiesOfSave(accountKey);
    std::vector<std::string> files = base::ListFiles(DataService::DailyBackupDirectory());
    std::erase_if(files, [&](const std::string& file) { return !IsOwnDailyCopyToSend(copies, file); });
    return files;
}

void ShowProgress(kit::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

bool IsLoginScreenShowing() {
    // A panel that exists but is hidden does not count. DownloadFileCoroutine relies on this to
    // decide whether the game must restart.
    return LoginPanel::Inst() && LoginPanel::Inst()->Node().ActiveInHierarchy();
}

bool IsErrorEnvelope(const std::string& body) {
    const base::Json reply = base::Json::Parse(body);
    // The test for a code comes first because the body may be a raw database with none. ReplyCode
    // alone would not do: an empty optional compares unequal to ok and would read as an error.
    return reply["code"] && TavrinClientManager::ReplyCode(reply) != static_cast<int>(ErrorCode::ok);
}

// Without an account server the game's own service answers, and the player is told that none is set.
std::string WhyNotTaken(const engine::WebRequest& request) {
    // Causes are tried from the outside in: no reply, then no server, then the code within the
    // reply.
    if (request.Failed()) return request.Error();
    if (TavrinClientManager::serverURL().empty()) return "it needs an account server, and none is set";
    const std::optional<int> code = TavrinClientManager::ReplyCode(base::Json::Parse(request.Body()));
    if (code && *code != static_cast<int>(ErrorCode::ok))
        return base::Format("the server refused it with code {0}", *code);
    // Reached when the reply has no code, or has ok but the caller still could not use it.
    return "the server did not take it";
}

// The player has been told why, as at sign-in, and the log says the same.
void LogFailedTransfer(const engine::WebRequest& request) {
    engine::Log::Warning(
        base::Format("The transfer at {0} did not go through: {1}", request.Url(), WhyNotTaken(request)));
}

}  // namespace

// Nothing, after logging why, when the file is a link or no database of this account.
std::optional<engine::WebForm> TavrinClientManager::UploadForm(const std::string& path,
                                                               const std::string& srvFileName) const {
    if (PassesOverLink(path, "upload")) return std::nullopt;
    engine::WebForm form = GetWebForm();
    const bool read = engine::Guard([&] {
        // The bytes are added in decrypted form under the field "file", which
        // UploadDBFileDirCoroutine looks up again to show the size.
        form.AddFile("file", SaveFiles::ReadDecrypted(path, DataService::GenerateDBKey(GetAccountKey())),
                     base::FileName(path));
    });
    if (!read) return std::nullopt;
    // An empty name leaves the field out, as the daily uploads do. The transfer and support
    // uploads set one.
    if (!srvFileName.empty()) form.AddField("filename", srvFileName);
    return form;
}

engine::Routine TavrinClientManager::UploadFileCoroutine(std::string fileURL, bool manualOp,
                                                         std::string srvFileName) {
    const Activity uploading(*this);
    const std::string accountKey = GetAccountKey();
    std::optional<engine::WebForm> form = UploadForm(fileURL, srvFileName);
    // UploadForm has logged the cause by now, so there is nothing more to report.
    if (!form) co_return;
    engine::WebRequest request(ToServer(RouteURL("/save/upload"), std::move(*form)));
    while (!request.IsDone()) co_await engine::RealSeconds(kUploadPollSeconds);
    TellIfNoAnswer(request);
    const base::Json data = HandleServerWebData(request);
    if (!data) co_return LogFailedTransfer(request);

    engine::Log::Info("成功上传文件到服务器：" + fileURL);
    // Only the manual transfer shows this box; the daily uploads pass false and succeed quietly.
    if (manualOp) MsgBoxOK::show(LocalizationInfo::getText("UI.guide.uploadSave"));
    // The player may have signed out or switched during the upload. Without this test the reply's
    // time and file name would be saved to the wrong account.
    if (!account_ || account_->Key() != accountKey) co_return;
    account_->lastSaveTime = data["lastSaveTime"].AsInt64();
    // DownloadLastDBFile refuses to start while this name is empty.
    account_->lastFileName = data["lastFileName"].AsString();
    SaveAccount();
}

// Asks the server which copies it holds and uploads today's if it is not among them. Each early
// return leaves the server's copies as they are.
engine::Routine TavrinClientManager::QuerySaveStatusCoroutine() {
    const engine::WebRequest request = co_await Post(RouteURL("/save/status"), GetWebForm());
    if (request.Failed())
        co_return engine::Log::Info(base::Format("查询存档失败:{0} - {1}", request.Error(), request.Body()));
    const base::Json files = base::Json::Parse(request.Body())["files"];
    if (!files.IsArray()) co_return DebugManager::LogError("the save status has no list of files");
    // Cleared only once a list has arrived, so a failed query leaves the previous status in place.
    status_ = {};
    for (const base::Json& file : files.Items()) status_.files.push_back(file.AsString());
    engine::Log::Info(files.ToString());

    const std::optional<base::DateTime> now = GetServerLocalTime();
    if (!now) co_return;
    // The day comes from the server's time, not the device's own clock. Month and day are padded
    // to two digits, so 5 March ends in 0305, and the text must equal an entry in the list
    // exactly.
    const std::string today = now->ToString("yyyyMMdd");
    if (std::ranges::count(status_.files, today) > 0) co_return;
    // Without a data service the database file itself is sent. With one, the day's backup is sent
    // in its place.
    if (!DBManager::GetDataService())
        co_return co_await UploadFileCoroutine(DataService::DBFilePath(), false, "");

    const std::string backup = base::JoinPath(DataService::DailyBackupDirectory(), today);
    // The backup is looked up by the server's date, so one that was filed under another day is not
    // found and nothing is sent.
    if (!base::FileExists(backup)) co_return DebugManager::LogError("找不到当日的备份文件：" + backup);
    if (!IsOwnDailyCopyToSend(CopiesOfSave(GetAccountKey()), backup)) co_return;
    co_await UploadFileCoroutine(backup, false, "");
}

void TavrinClientManager::UploadDailyDBFilesImpl() {
    StartOnMainThread([](TavrinClientManager& client) {
        // The key is read inside the lambda, so the list belongs to the account that is signed in
        // when the lambda runs.
        return client.UploadFilesCoroutine(OwnDailyCopies(client.GetAccountKey()));
    });
}

engine::Routine TavrinClientManager::UploadFilesCoroutine(std::vector<std::string> files) {
    // Files go one at a time. One that yields no form or is refused ends only its own upload, and
    // the loop goes on. The list is held by value because it must outlive the waits.
    for (const std::string& file : files) co_await UploadFileCoroutine(file, false, "");
}

void TavrinClientManager::transferDBFile() {
    instance()->transferDBFileImpl();
}

void TavrinClientManager::transferDBFileImpl() {
    if (!inProgress_) StartRoutine(transferDBFileCoroutine());
}

engine::Routine TavrinClientManager::transferDBFileCoroutine() {
    const Activity transferring(*this, &TavrinClientManager::inProgress_);
    const std::string copy = base::JoinPath(engine::Application::DataFolder(), "upload.sqlite3");
    // Tested on the source before copying. UploadForm tests only the path it is given, and the
    // copy of a linked file would be an ordinary file that passes.
    SaveFiles::RequireNoLink(DataService::DBFilePath());
    SaveFiles::Copy(DataService::DBFilePath(), copy);
    co_await UploadFileCoroutine(copy, true, kTransferName);
}

void TavrinClientManager::UploadDBFileDir(kit::Label* progressLabel, engine::Component* button) {
    // These tests come before the button is hidden, so an ignored call leaves it visible.
    if (inProgress_ || !account_) return;
    if (button) button->Node().SetActive(false);
    StartRoutine(UploadDBFileDirCoroutine(progressLabel));
}

engine::Routine TavrinClientManager::UploadDBFileDirCoroutine(engine::Ref<kit::Label> progressLabel) {
    const Activity uploading(*this, &TavrinClientManager::inProgress_);
    const std::string folder = DataService::DBFileDir();
    const std::vector<std::string> files = GetDirectoryFilesCount(folder);
    for (size_t i = 0; i < files.size(); ++i) {
        engine::Log::Info("开始上传文件" + files[i]);
        // Sends the path relative to the folder: with folder "/d/db" (5 characters) and file
        // "/d/db/daily/x", substr(6) gives "daily/x". This needs a folder path without a trailing
        // separator, or the first letter of the name is lost.
        std::optional<engine::WebForm> form = UploadForm(files[i], files[i].substr(folder.size() + 1));
        if (!form) continue;
        // Read before the form is moved into the request. It is the size of the decrypted bytes,
        // not of the file on disk.
        const size_t size = form->Find("file")->size();
        engine::WebRequest request(ToServer(RouteURL("/save/support/upload"), std::move(*form)));
        while (!request.IsDone()) {
            // Files that were skipped still count: if the first of three yields no form, the label
            // starts at file 2 of 3.
            ShowProgress(progressLabel,
                         base::Format("正在上传第{0}个文件(大小：{1} 进度：{2})，共有{3}个文件", i + 1, size,
                                      request.UploadProgress(), files.size()));
            co_await engine::NextFrame();
        }
        TellIfNoAnswer(request);
        // A refused file is logged and the next one is tried. Unlike UploadFileCoroutine, this
        // leaves the account's last save time and file name alone.
        if (!HandleServerWebData(request)) LogFailedTransfer(request);
    }
    ShowProgress(progressLabel, "");
}

// False, with the save untouched and still open, unless the reply was a whole save.
bool TavrinClientManager::InstallDownload(const engine::WebRequest& request, const std::string& accountKey) {
    if (request.Failed()) {
        LogFailedTransfer(request);
        TellIfNoAnswer(request);
        return false;
    }
    // Must come before the install, or a JSON error reply would be handed to SaveFiles as if it
    // were a database.
    if (IsErrorEnvelope(request.Body())) {
        LogFailedTransfer(request);
        return OpenEnvelope(request).has_value();
    }
    try {
        SaveFiles::InstallDownload(request.Body(), accountKey);
    } catch (const std::exception& failure) {
        DebugManager::LogException(failure);
        MsgBox::show(LocalizationInfo::getTextWithParam("UI.save.downloadFailed", {TellCause(failure)}));
        // Callers branch on the result, so a failed install becomes false here instead of an
        // exception that would end their coroutine.
        return false;
    }
    engine::Log::Info("从服务器下载了存档");
    return true;
}

// The key is a parameter held by value, so the save is installed for the account that asked even
// if another signs in during the wait.
engine::Task<bool> TavrinClientManager::DownloadSave(engine::WebForm form, std::string accountKey,
                                                     Deadline ends) {
    engine::WebRequest request(ToServer(RouteURL("/save/download"), std::move(form), ends));
    while (!request.IsDone()) {
        DebugManager::Log(base::ToString(request.DownloadProgress()));
        co_await engine::NextFrame();
    }
    co_return InstallDownload(request, accountKey);
}

void TavrinClientManager::DownloadLastDBFile() {
    if (!account_ || account_->lastFileName.empty())
        return MsgBox::show(LocalizationInfo::getText("UI.noArchive"));
    DownloadDBFileImpl();
}

void TavrinClientManager::DownloadDBFileImpl() {
    StartOnMainThread(
        [](TavrinClientManager& client) { return client.DownloadFileCoroutine(AnswerDeadline()); });
}

engine::Routine TavrinClientManager::DownloadFileCoroutine(Deadline ends) {
    // There is no wait between this test and the Activity below, so a second download on the same
    // thread cannot slip in between.
    if (downloadingFile_) co_return;
    const Activity downloading(*this, &TavrinClientManager::downloadingFile_);
    const bool installed = co_await DownloadSave(GetWebForm(), GetAccountKey(), ends);
    // Written on success too, so a later download that works clears an earlier miss. A call turned
    // away above leaves it unchanged.
    missedCloudSave_ = !installed;
    // The login screen has yet to open the save; anywhere else the game must start again to see it.
    if (installed && !IsLoginScreenShowing()) {
        MsgBoxOK::show(LocalizationInfo::getText("UI.guide.downloadRead"), &engine::Application::Quit);
    }
}

engine::Routine TavrinClientManager::DownloadTransferSave(AccountInfo newAccount) {
    if (downloadingFile_ || !newAccount.HasValidKey()) co_return;
    const Activity downloading(*this, &TavrinClientManager::downloadingFile_);
    // Filled by hand from newAccount, which is not the signed-in account yet. EnterGameAs makes it
    // so only after its save is installed.
    engine::WebForm form;
    form.AddField("deviceUniqueIdentifier", engine::Device::UniqueId());
    form.AddField("accountType", static_cast<int>(newAccount.type));
    form.AddField("openid", newAccount.openid);
    form.AddField("ACCESS_TOKEN", newAccount.accessToken);
    form.AddField("filename", kTransferName);
    if (co_await DownloadSave(form, newAccount.Key())) EnterGameAs(newAccount);
}

void TavrinClientManager::EnterGameAs(const AccountInfo& account) {
    // A failed switch stops here, so the game does not go on under the wrong account.
    if (SwitchAccount(account)) GameBehaviour::GetInstance().AfterLogin();
}

void TavrinClientManager::DownloadSupportSave(kit::Label* progressLabel) {
    // Both flags are tested because the coroutine takes both: it must overlap neither an upload
    // nor another download.
    if (!inProgress_ && !downloadingFile_ && account_)
        StartRoutine(DownloadSupportSaveCoroutine(progressLabel));
}

engine::Routine TavrinClientManager::DownloadSupportSaveCoroutine(engine::Ref<kit::Label> progressLabel) {
    const Activity transferring(*this, &TavrinClientManager::inProgress_);
    const Activity downloading(*this, &TavrinClientManager::downloadingFile_);
    const std::string accountKey = GetAccountKey();
    engine::WebRequest request(ToServer(RouteURL("/save/support/download"), GetWebForm()));
    while (!request.IsDone()) {
        ShowProgress(progressLabel, base::Format("正在下载文件({0})", request.DownloadProgress()));
        co_await engine::RealSeconds(kSupportPollSeconds);
    }
    ShowProgress(progressLabel, "");
    // Asks for a restart wherever it was started, without the login screen exception that
    // DownloadFileCoroutine makes.
    if (InstallDownload(request, accountKey))
        MsgBoxOK::show("存档更新成功，请重启游戏", &engine::Application::Quit);
}

}  // namespace Tavrin
