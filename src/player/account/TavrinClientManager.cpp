#include "player/account/TavrinClientManager.h"

#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "player/account/ErrorCode.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/UIManager.h"

// The component, the account, requests and the clock. Gifts, cloud saves and WeChat have files of their own.
namespace Tavrin {
namespace {

constexpr const char* kSupportLink = "quilletg://support";
constexpr const char* kBackupName = "backup";
constexpr int kLastUnsyncedYear = 2023;
constexpr int kMinutesPerHour = 60;
// Every time zone lies within a day of UTC.
constexpr int64_t kMinutesPerDay = 24 * kMinutesPerHour;
constexpr float kSecondsAfterFailedClock = 5;
constexpr float kSecondsAfterFailedVersion = 1;
// Long enough for a save to come over a slow phone connection; a sign-in, download and all, waits no longer
// than this.
constexpr double kAnswerSeconds = 20;
constexpr int kMostQuotedCharacters = 40;

// The single client, and the work that other threads leave for it.
class Registry {
public:
    static Registry& Get() { return base::FirstUse<Registry>(); }

    void Push(std::function<void()> action) {
        const std::lock_guard lock(mutex_);
        executeOnMainThread_.push_back(std::move(action));
    }

    std::function<void()> Pop() {
        const std::lock_guard lock(mutex_);
        if (executeOnMainThread_.empty()) return nullptr;
        std::function<void()> oldest = std::move(executeOnMainThread_.front());
        executeOnMainThread_.pop_front();
        return oldest;
    }

    engine::Ref<TavrinClientManager> instance;
    std::atomic<std::thread::id> mainThread;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> executeOnMainThread_;
};

double WholeSecondsSinceStart() {
    return std::floor(engine::Time::PreciseRealNow());
}

// The backup counts too: it is what a lost save is restored from.
bool HoldsASave(const std::string& folder) {
    return base::FileExists(base::JoinPath(folder, DataService::DatabaseName)) ||
           base::FileExists(base::JoinPath(folder, kBackupName));
}

double AnswerSeconds() {
    const std::optional<double> set = base::ParseDouble(engine::Settings::Get("accountAnswerSeconds"));
    return set && *set > 0 ? *set : kAnswerSeconds;
}

engine::Routine IgnoreResult(engine::Task<base::Json> request) {
    co_await request;
}

bool WasUnanswered(const engine::WebRequest& request) {
    return request.Failed() && request.Status() == 0;
}

// Why no answer came, of the kinds that the player is told.
engine::HttpFault NoAnswer(const engine::WebRequest& request) {
    using engine::HttpFault;
    const HttpFault fault = request.Fault();
    const bool told = fault == HttpFault::timedOut || fault == HttpFault::noConnection ||
                      fault == HttpFault::notTrusted || fault == HttpFault::noSecureConnection;
    return told ? fault : HttpFault::connectionLost;
}

// A code without a text of its own is shown by its number.
void ShowRefusal(int code) {
    const std::string key = "UI.error." + base::EnumName(static_cast<ErrorCode>(code));
    MsgBox::show(LocalizationInfo::hasText(key)
                     ? LocalizationInfo::getText(key)
                     : LocalizationInfo::getTextWithParam("UI.error.code", {std::to_string(code)}));
}

std::string Reason(std::string_view kind, const std::vector<std::string>& values = {}) {
    return TavrinClientManager::AnswerReason(kind, values);
}

std::string FaultOfCode(const base::Json& reply) {
    const base::Json code = reply["code"];
    if (!code.IsNumber() && !code.IsString()) return Reason("noCode");
    if (!TavrinClientManager::ReplyCode(reply))
        return Reason("badCode", {TavrinClientManager::Quoted(code.Text())});
    return "";
}

// Why the server's answer cannot be used, in the player's words; empty when it can, or when there was none.
// The reply is set when it can. Nothing of the reply's text is given: it may hold a token.
std::string FaultOfAnswer(const engine::WebRequest& request, base::Json& reply) {
    if (request.Failed()) {
        if (WasUnanswered(request)) return "";
        return Reason(base::EnumName(request.Fault()), {request.FaultDetail()});
    }
    if (request.Body().empty()) return Reason("empty");
    base::JsonError error;
    const std::optional<base::Json> parsed = base::Json::Parse(request.Body(), error);
    if (!parsed) {
        const bool tooLarge = error.kind == base::JsonError::Kind::numberTooLarge;
        return Reason(tooLarge ? "numberTooLarge" : "notJson",
                      {std::to_string(error.line), std::to_string(error.column)});
    }
    if (std::string fault = FaultOfCode(*parsed); !fault.empty()) return fault;
    reply = *parsed;
    return "";
}

// The transport's own words go to the log with the reason, for whoever looks into it.
void LogUnusableAnswer(const engine::WebRequest& request, const std::string& reason) {
    const bool toldByTransport = request.Fault() == engine::HttpFault::other;
    DebugManager::LogError(base::Format("The answer of {0} cannot be used: {1}", request.Url(),
                                        toldByTransport ? reason + ": " + request.Error() : reason));
}

// The whole reply when its code is "ok". Otherwise a refusal is shown, and an answer that cannot be used
// logged.
std::optional<base::Json> AcceptedReply(const engine::WebRequest& request) {
    base::Json reply;
    if (const std::string fault = FaultOfAnswer(request, reply); !fault.empty())
        LogUnusableAnswer(request, fault);
    if (!reply) return std::nullopt;
    const int code = TavrinClientManager::ReplyCode(reply).value();
    if (code == static_cast<int>(ErrorCode::ok)) return reply;
    ShowRefusal(code);
    return std::nullopt;
}

// Whether the reply was accepted but holds no data.
bool LacksData(const engine::WebRequest& request) {
    base::Json reply;
    return FaultOfAnswer(request, reply).empty() && reply && !reply["data"] &&
           TavrinClientManager::ReplyCode(reply) == static_cast<int>(ErrorCode::ok);
}

// Why the clock's answer cannot be used; empty when it can, or when there was none or a refusal.
std::string FaultOfClock(const engine::WebRequest& request, const base::Json& data) {
    base::Json reply;
    if (std::string fault = FaultOfAnswer(request, reply); !fault.empty()) return fault;
    if (!data) return LacksData(request) ? Reason("noData") : "";
    const std::optional<int64_t> minutes = base::ParseInt64(data["utcOffset"].Text());
    if (!minutes || std::abs(*minutes) < kMinutesPerDay) return "";
    std::string fault = Reason("utcOffset", {std::to_string(*minutes)});
    LogUnusableAnswer(request, fault);
    return fault;
}

// A WeChat account without a user id goes by its open id.
bool NamesUser(const base::Json& data, EAccountType type) {
    const auto isId = [](const base::Json& id) { return id.IsString() || id.IsNumber(); };
    return isId(data["userID"]) || (type == EAccountType::wechat && isId(data["openid"]));
}

}  // namespace

ENGINE_COMPONENT(TavrinClientManager);

engine::Ref<TavrinClientManager> TavrinClientManager::instance() {
    return Registry::Get().instance;
}

void TavrinClientManager::Describe(engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Asset("footStepAudioClips", footStepAudioClips, "sound");
    fields.Method("OnOpenWithUrl", this, &TavrinClientManager::OnOpenWithUrl);
}

void TavrinClientManager::OnWake() {
    if (instance()) throw std::logic_error("duplated TavrinClientManager!!!");
    Registry::Get().instance = this;
    Registry::Get().mainThread = std::this_thread::get_id();
    Node().MakePersistent();
    LoadAccount();
}

void TavrinClientManager::OnUpdate() {
    while (const std::function<void()> action = Registry::Get().Pop()) engine::Guard(action);
}

void TavrinClientManager::RunOnMainThread(std::function<void()> action) {
    if (action) Registry::Get().Push(std::move(action));
}

void TavrinClientManager::StartOnMainThread(
    std::function<engine::Routine(TavrinClientManager&)> makeRoutine) {
    const auto start = [makeRoutine] { instance()->StartRoutine(makeRoutine(*instance())); };
    std::this_thread::get_id() == Registry::Get().mainThread ? start() : RunOnMainThread(start);
}

std::string TavrinClientManager::accountFilePath() {
    return base::JoinPath(engine::Application::DataFolder(), "account.json");
}

void TavrinClientManager::LoadAccount() {
    account_.reset();
    if (!base::FileExists(accountFilePath())) return;
    engine::Guard([this] { account_ = StoredAccount(); });
}

AccountInfo TavrinClientManager::StoredAccount() {
    const auto stored =
        AccountInfo::FromJson(base::Json::Parse(Utility::ReadEncryptedJSONFromFile(accountFilePath())));
    // An account that opened before keeps its folder, whatever a sign-in would refuse now.
    const bool openedBefore = base::IsSinglePathElement(stored.Key()) &&
                              base::FolderExists(DataService::FolderOfAccount(stored.Key()));
    if (!openedBefore && !stored.HasValidKey())
        throw std::runtime_error("account.json holds no usable account");
    return stored;
}

// Without a server the guest's account key is the device id itself, so a lone save folder names it.
std::optional<std::string> TavrinClientManager::LostGuestId() {
    if (base::FileExists(accountFilePath())) {
        try {
            const AccountInfo stored = StoredAccount();
            if (stored.type != EAccountType::guest) return std::nullopt;
            return stored.openid;
        } catch (const std::exception&) {
            // Reported when the account is loaded.
        }
    }
    if (!serverURL().empty()) return std::nullopt;
    std::vector<std::string> keys;
    for (const std::string& folder : base::ListFolders(engine::Application::DataFolder())) {
        if (HoldsASave(folder)) keys.push_back(base::FileName(folder));
    }
    if (keys.size() != 1) return std::nullopt;
    return keys.front();
}

bool TavrinClientManager::SaveAccount() {
    try {
        Utility::EncryptAndWriteJSONToFile(accountFilePath(), SignedIn().ToJson().ToString());
        return true;
    } catch (const std::exception& failure) {
        DebugManager::LogException(failure);
        MsgBox::show(DBManager::DescribeWriteFailure(failure));
        return false;
    }
}

bool TavrinClientManager::SwitchAccount(const AccountInfo& account) {
    std::optional<AccountInfo> previous = std::exchange(account_, account);
    if (SaveAccount()) return true;
    account_ = std::move(previous);
    return false;
}

const AccountInfo& TavrinClientManager::SignedIn() const {
    if (!account_) throw std::logic_error("nobody is signed in");
    return *account_;
}

std::string TavrinClientManager::GetAccountKey() const {
    return SignedIn().Key();
}

bool TavrinClientManager::DBFileExist() const {
    return account_ && base::FolderExists(DataService::FolderOfAccount(GetAccountKey()));
}

// The whole sign-in, with the download of a cloud save, has the time of one request.
engine::Task<> TavrinClientManager::Login(EAccountType type, std::string openid) {
    const Deadline ends = AnswerDeadline();
    missedCloudSave_ = false;
    engine::WebForm form;
    form.AddField("openid", openid);
    AddDeviceFields(form);
    form.AddField("type", base::EnumName(type));
    form.AddField("language", base::EnumName(LocalizationInfo::language()));
    const engine::WebRequest request = co_await Post(RouteURL("/auth/verify"), form, ends);
    TellIfNoAnswer(request);
    const std::optional<base::Json> data = OpenEnvelope(request);
    if (!data) {
        if (LacksData(request)) TellAndLog(request, Reason("noData"));
        co_return;
    }

    AccountInfo account = AccountInfo::CreateFromServer(*data, type);
    if (account.locked) co_return MsgBox::show(LocalizationInfo::getText("UI.error.locked"));
    if (!NamesUser(*data, type)) co_return TellAndLog(request, Reason("noUserId"));
    if (!account.HasValidKey()) co_return TellAndLog(request, Reason("badUserId", {Quoted(account.Key())}));

    if (account_) account.language = account_->language;
    // A save on this device may be newer than the cloud's, so only a device without one is sent the copy: a
    // new one, or one whose first download did not arrive.
    const std::string key = account.Key();
    const bool wantsCloudSave =
        !account.lastFileName.empty() &&
        (account_ ? account_->Key() == key && !base::FolderExists(DataService::FolderOfAccount(key))
                  : !base::FileExists(DataService::DBFilePathOfAccount(key)));
    const std::optional<AccountInfo> previous = account_;
    if (!SwitchAccount(account)) co_return;
    TellIfSaveLeftBehind(previous, account);
    if (wantsCloudSave) StartRoutine(DownloadFileCoroutine(ends));
}

// The save stays where it is, under the id it was made with, so that nothing is lost.
void TavrinClientManager::TellIfSaveLeftBehind(const std::optional<AccountInfo>& previous,
                                               const AccountInfo& account) {
    if (!previous || previous->Key() == account.Key()) return;
    const std::string folder = DataService::FolderOfAccount(previous->Key());
    if (!HoldsASave(folder)) return;
    engine::Log::Warning(
        base::Format("The account server now names the user id {0} for this device, not {1}; {2} is kept",
                     Quoted(account.Key()), Quoted(previous->Key()), folder));
    // The folder is named after the earlier user id, in the data folder, so both ids are told whole: each has
    // passed as a folder name, which bounds its length.
    MsgBox::show(LocalizationInfo::getTextWithParam(
        "UI.login.otherAccount", {QuotedWhole(account.Key()), QuotedWhole(previous->Key())}));
}

void TavrinClientManager::AfterLogin() {
    StartRoutine(getTimeFromServerCoroutine());
}

engine::Routine TavrinClientManager::AfterLoginCoroutine() {
    return QuerySaveStatusCoroutine();
}

void TavrinClientManager::SendGuideId(const std::string& guideId) {
    engine::WebForm form;
    form.AddField("openid", SignedIn().openid);
    form.AddField("guideId", guideId);
    StartRoutine(IgnoreResult(SendDataToServerUsePost(RouteURL("/save/guideId"), form)));
}

engine::Task<bool> TavrinClientManager::DeleteAccount() {
    engine::WebForm form;
    form.AddField("openid", SignedIn().openid);
    form.AddField("deviceUniqueIdentifier", engine::Device::UniqueId());
    const engine::WebRequest request = co_await Post(RouteURL("/auth/delete"), form);
    if (request.Failed()) MsgBox::show(LocalizationInfo::getText("UI.error.unreachable"));
    co_return AcceptedReply(request).has_value();
}

void TavrinClientManager::OnOpenWithUrl(const std::string& url) {
    engine::Log::Info("OnOpenWithUrl " + url);
    if (url != kSupportLink) return;
    engine::Log::Info("open Support UI");
    UIManager::showPanel(PanelDef::Support);
}

bool TavrinClientManager::ServerTimeSynced() const {
    return srvTimeAtStartup_.Year() > kLastUnsyncedYear;
}

std::optional<base::DateTime> TavrinClientManager::GetServerLocalTime() const {
    if (!ServerTimeSynced()) return std::nullopt;
    return srvTimeAtStartup_.AddSeconds(WholeSecondsSinceStart());
}

base::DateTime TavrinClientManager::UnixTimeStampToDateTime(int64_t milliseconds) {
    return engine::Clock::ToLocal(base::DateTime::FromUnixMilliseconds(milliseconds));
}

engine::Routine TavrinClientManager::getTimeFromServerCoroutine() {
    const engine::WebRequest request = co_await Get(RouteURL("/epoch"));
    const base::Json data = HandleServerWebData(request);
    clockFault_ = FaultOfClock(request, data);
    if (!data || !clockFault_.empty()) co_return co_await engine::RealSeconds(kSecondsAfterFailedClock);
    const int serverHours = data["utcOffset"].AsInt() / kMinutesPerHour;
    const int deviceHours = engine::Clock::StandardUtcOffset().Hours();
    srvTimeAtStartup_ =
        engine::Clock::Now().AddHours(serverHours - deviceHours).AddSeconds(-WholeSecondsSinceStart());
}

engine::Task<std::optional<std::string>> TavrinClientManager::getServerVersion() {
    const engine::WebRequest request = co_await Get(RouteURL("/version"));
    TellIfNoAnswer(request);
    const std::optional<base::Json> data = OpenEnvelope(request);
    const base::Json version = data ? (*data)["version"] : base::Json();
    // A number is read as its text.
    if (version.IsString() || version.IsNumber()) co_return version.AsString();
    if (data) TellAndLog(request, Reason(version ? "versionNotText" : "noVersion"));
    if (LacksData(request)) TellAndLog(request, Reason("noData"));
    co_await engine::RealSeconds(kSecondsAfterFailedVersion);
    co_return std::nullopt;
}

std::string TavrinClientManager::serverURL() {
    return base::TrimEnd(engine::Settings::Get("accountServer"), "/");
}

std::string TavrinClientManager::RouteURL(std::string_view route) {
    return serverURL().append(route);
}

void TavrinClientManager::AddDeviceFields(engine::WebForm& form) {
    form.AddField("deviceUniqueIdentifier", engine::Device::UniqueId());
    form.AddField("deviceModel", engine::Device::Model());
    form.AddField("deviceName", engine::Device::Name());
    form.AddField("operatingSystem", engine::Device::OperatingSystem());
}

engine::WebForm TavrinClientManager::GetWebForm() const {
    const AccountInfo& account = SignedIn();
    engine::WebForm form;
    form.AddField("deviceUniqueIdentifier", engine::Device::UniqueId());
    form.AddField("accountType", static_cast<int>(account.type));
    form.AddField("openid", account.openid);
    form.AddField("serverToken", account.serverToken);
    form.AddField("userID", account.userID);
    return form;
}

TavrinClientManager::Deadline TavrinClientManager::AnswerDeadline() {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(AnswerSeconds()));
}

engine::HttpRequest TavrinClientManager::ToServer(std::string url, std::optional<engine::WebForm> form,
                                                  Deadline ends) {
    const std::chrono::duration<double> left = ends - std::chrono::steady_clock::now();
    return {.url = std::move(url),
            .form = std::move(form),
            .timeLimitSeconds = left.count(),
            .staysOnServer = true};
}

engine::Task<engine::WebRequest> TavrinClientManager::Post(std::string url, engine::WebForm form,
                                                           Deadline ends) {
    engine::WebRequest request(ToServer(std::move(url), std::move(form), ends));
    while (!request.IsDone()) co_await engine::NextFrame();
    co_return request;
}

engine::Task<base::Json> TavrinClientManager::SendDataToServerUsePost(std::string url, engine::WebForm form) {
    co_return HandleServerWebData(co_await Post(std::move(url), std::move(form)));
}

engine::Task<engine::WebRequest> TavrinClientManager::Get(std::string url) {
    engine::HttpRequest get = ToServer(std::move(url));
    get.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    engine::WebRequest request(std::move(get));
    while (!request.IsDone()) co_await engine::NextFrame();
    co_return request;
}

engine::Task<base::Json> TavrinClientManager::SendDataToServerUseGet(std::string url) {
    co_return HandleServerWebData(co_await Get(std::move(url)));
}

void TavrinClientManager::TellIfNoAnswer(const engine::WebRequest& request) {
    // The transport's own words go to the log; the player reads why in the game's.
    if (WasUnanswered(request)) {
        engine::Log::Warning(base::Format("No answer from {0}: {1}", request.Url(), request.Error()));
        const engine::HttpFault fault = NoAnswer(request);
        // All that is known is that the server's identity could not be verified: the server, the device's
        // clock or a network in between may be the cause.
        if (fault == engine::HttpFault::notTrusted)
            return MsgBox::show(LocalizationInfo::getTextWithParam("UI.error.unverifiedAt", {serverURL()}));
        const std::string why = LocalizationInfo::getText("UI.error.noAnswer." + base::EnumName(fault));
        return MsgBox::show(LocalizationInfo::getTextWithParam("UI.error.unreachableAt", {serverURL(), why}));
    }
    base::Json reply;
    if (const std::string fault = FaultOfAnswer(request, reply); !fault.empty()) TellUnusableAnswer(fault);
}

std::string TavrinClientManager::Quoted(std::string_view text) {
    return QuotedWhole(base::Utf8Shortened(text, kMostQuotedCharacters));
}

std::string TavrinClientManager::QuotedWhole(std::string_view text) {
    return LocalizationInfo::getTextWithParam("UI.quoted", {std::string(text)});
}

void TavrinClientManager::TellUnusableAnswer(const std::string& reason) {
    MsgBox::show(LocalizationInfo::getTextWithParam("UI.error.unusableAt", {serverURL(), reason}));
}

void TavrinClientManager::TellAndLog(const engine::WebRequest& request, const std::string& reason) {
    LogUnusableAnswer(request, reason);
    TellUnusableAnswer(reason);
}

std::string TavrinClientManager::AnswerReason(std::string_view kind, const std::vector<std::string>& values) {
    return LocalizationInfo::getTextWithParam("UI.error.answer." + std::string(kind), values);
}

void TavrinClientManager::TellWhyClockUnsynced() const {
    if (clockFault_.empty()) return MsgBox::show(LocalizationInfo::getText("UI.pay.error.neterror"));
    TellUnusableAnswer(clockFault_);
}

std::optional<int> TavrinClientManager::ReplyCode(const base::Json& reply) {
    const base::Json code = reply["code"];
    if (!code.IsNumber() && !code.IsString()) return std::nullopt;
    const std::optional<std::int64_t> value = base::ParseWholeNumber(code.Text());
    const bool inRange =
        value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max();
    return inRange ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

// A missing "data" is none, for every caller.
std::optional<base::Json> TavrinClientManager::OpenEnvelope(const engine::WebRequest& request) {
    const std::optional<base::Json> reply = AcceptedReply(request);
    if (!reply || !(*reply)["data"]) return std::nullopt;
    return (*reply)["data"];
}

base::Json TavrinClientManager::HandleServerWebData(const engine::WebRequest& request) {
    return OpenEnvelope(request).value_or(base::Json());
}

}  // namespace Tavrin
