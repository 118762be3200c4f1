#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/web/Http.h"
#include "player/account/AccountInfo.h"

namespace engine {
class WebRequest;
}
namespace kit {
class Label;
}

namespace Tavrin {

// The names of the cloud copies that the server holds for an account.
struct SaveFileStatus {
    std::vector<std::string> files;
};

// The client of the account server: the signed-in account and its file, the server's clock, gift items,
// cloud copies of the save and the WeChat flows. The start scene holds the one instance.
// A Task is for the caller to await; every other request runs on by itself.
class TavrinClientManager : public engine::Behaviour {
public:
    using DelJSON = base::Delegate<void(const base::Json&)>;
    // "screen_name", "accessToken", "openid", "name" and "unionid".
    using WechatResult = std::map<std::string, std::string>;

    static engine::Ref<TavrinClientManager> instance();
    // The setting "accountServer".
    static std::string serverURL();
    static std::string accountFilePath();
    // The id that the guest of account.json signed in with, for a device that has lost its own: the stored
    // guest's, or else the key of the only save on this device. Nothing when it cannot be told.
    static std::optional<std::string> LostGuestId();
    // For other threads: the action runs in the next update.
    static void RunOnMainThread(std::function<void()> action);

    // The account
    std::optional<AccountInfo>& account() { return account_; }
    // Throws while nobody is signed in.
    std::string GetAccountKey() const;
    void LoadAccount();
    // False, after telling the player, when the file cannot be written.
    bool SaveAccount();
    // Whether the account has a save folder on this device.
    bool DBFileExist() const;

    // A refused or unanswered login leaves the account as it was.
    engine::Task<> Login(EAccountType type, std::string openid);
    // Synchronises the clock.
    void AfterLogin();
    // Uploads the day's backup unless the server has it.
    engine::Routine AfterLoginCoroutine();
    void SendGuideId(const std::string& guideId);
    // True once the server has agreed. Nothing on this device is touched.
    engine::Task<bool> DeleteAccount();
    void OnOpenWithUrl(const std::string& url);

    // The server's clock and version
    bool ServerTimeSynced() const;
    // Tells the player why the clock is not synchronised: an answer that cannot be used, or no answer.
    void TellWhyClockUnsynced() const;
    // The device's clock, moved by whole hours into the server's zone. Nothing until it is synchronised.
    std::optional<base::DateTime> GetServerLocalTime() const;
    static base::DateTime UnixTimeStampToDateTime(int64_t milliseconds);
    engine::Routine getTimeFromServerCoroutine();
    // Nothing, after telling the player, when the server cannot be reached or its answer cannot be used.
    engine::Task<std::optional<std::string>> getServerVersion();

    // Requests. These give the reply's "data", which is absent after any failure.
    engine::WebForm GetWebForm() const;
    static engine::Task<base::Json> SendDataToServerUsePost(std::string url, engine::WebForm form);
    static engine::Task<base::Json> SendDataToServerUseGet(std::string url);
    // The reply's "code": a number whose value is whole and in range, however it is written (200, 200.0, 2e2,
    // or "200" as text). Nothing otherwise.
    static std::optional<int> ReplyCode(const base::Json& reply);
    // Shows the text of an error code; a transport error shows nothing.
    static base::Json HandleServerWebData(const engine::WebRequest& request);
    // Tells the player, with the server's address and the reason, that its answer cannot be used.
    static void TellUnusableAnswer(const std::string& reason);
    // Why an answer cannot be used, in the player's words: the text "UI.error.answer.<kind>" with the values.
    static std::string AnswerReason(std::string_view kind, const std::vector<std::string>& values = {});
    // A piece of an answer for the reason: in the language's quotation marks, and cut short when it is long.
    static std::string Quoted(std::string_view text);
    // In the language's quotation marks, whole: for what the game has already checked.
    static std::string QuotedWhole(std::string_view text);

    // Gift items
    // Asks what is waiting; ActivationCodeCallback gets the reply.
    void RequestActivationCodeItem(engine::WebForm form);
    // Claims the gift whose "ID" the form holds.
    void GetActivationCodeItem(engine::WebForm form);
    // An operator sends a gift to one player, or to all.
    static std::string ActivationCodeURL();
    static std::string ActivationCodeAllURL();
    void NewActivationCode(std::string url, engine::WebForm form);
    void NewActivationCodeAll(std::string url, engine::WebForm form);

    // Cloud save
    bool InProgress() const { return inProgress_; }
    bool IsDownloadingFile() const { return downloadingFile_; }
    // The last download of the account's cloud save did not arrive.
    bool MissedCloudSave() const { return missedCloudSave_; }
    const SaveFileStatus& status() const { return status_; }
    engine::Routine UploadFileCoroutine(std::string fileURL, bool manualOp, std::string srvFileName);
    engine::Routine QuerySaveStatusCoroutine();
    void UploadDailyDBFilesImpl();
    // The home screen's upload button is not in service.
    void UploadDBFileImpl() {}
    void DownloadLastDBFile();
    void DownloadDBFileImpl();
    // Uploads the save for another device to take over.
    static void transferDBFile();
    void transferDBFileImpl();
    engine::Routine DownloadTransferSave(AccountInfo newAccount);
    // Sends the whole save folder to support, and fetches the save that support prepared.
    void UploadDBFileDir(kit::Label* progressLabel, engine::Component* button);
    void DownloadSupportSave(kit::Label* progressLabel);

    // WeChat. The three results may arrive on any thread.
    static void VerifyWechatAuthResult(WechatResult message);
    static void VerifyWechatSignInResult(WechatResult message);
    static void VerifyWechatBindResult(WechatResult message);
    void VerifyWechatAuth();

    void Describe(engine::Fields& fields) override;

    // Gets the waiting gifts, and an absent node once one is claimed.
    DelJSON ActivationCodeCallback;
    // Held for the battle, which plays one at random for a unit that has no footstep of its own.
    std::vector<engine::AudioClip> footStepAudioClips;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    class Activity;
    // A moment on the real clock by which the server must have answered.
    using Deadline = std::chrono::steady_clock::time_point;

    // Throws while nobody is signed in.
    const AccountInfo& SignedIn() const;
    // Throws when account.json cannot be read or holds no usable account.
    static AccountInfo StoredAccount();
    static std::string RouteURL(std::string_view route);
    // The setting "accountAnswerSeconds" from now: a request, or a whole sign-in, gets no more.
    static Deadline AnswerDeadline();
    // It may not be redirected to another server, and it gives up in time.
    static engine::HttpRequest ToServer(std::string url, std::optional<engine::WebForm> form = {},
                                        Deadline ends = AnswerDeadline());
    static engine::Task<engine::WebRequest> Post(std::string url, engine::WebForm form,
                                                 Deadline ends = AnswerDeadline());
    static engine::Task<engine::WebRequest> Get(std::string url);
    // For what the player waits on: tells, with the server's address and the reason, when a request got no
    // answer at all or one that cannot be used. A refusal's code is shown by the envelope.
    static void TellIfNoAnswer(const engine::WebRequest& request);
    static void TellAndLog(const engine::WebRequest& request, const std::string& reason);
    // Once, at the sign-in where the server names another user id for this device's account.
    static void TellIfSaveLeftBehind(const std::optional<AccountInfo>& previous, const AccountInfo& account);
    static void AddDeviceFields(engine::WebForm& form);
    // The reply's data. Nothing unless the code is "ok" and the data is there; an answer that cannot be used
    // is logged.
    static std::optional<base::Json> OpenEnvelope(const engine::WebRequest& request);
    static void StartOnMainThread(std::function<engine::Routine(TavrinClientManager&)> makeRoutine);
    // Makes the record current and saves it. False, with the old one still current, when it cannot.
    bool SwitchAccount(const AccountInfo& account);

    bool AddGiftFields(engine::WebForm& form) const;
    static engine::Routine SendGift(std::string url, engine::WebForm form, bool toAll);
    engine::Routine ListGifts(engine::WebForm form);
    engine::Routine ClaimGift(engine::WebForm form);

    engine::Routine UploadFilesCoroutine(std::vector<std::string> files);
    engine::Routine transferDBFileCoroutine();
    engine::Routine UploadDBFileDirCoroutine(engine::Ref<kit::Label> progressLabel);
    engine::Routine DownloadFileCoroutine(Deadline ends);
    engine::Routine DownloadSupportSaveCoroutine(engine::Ref<kit::Label> progressLabel);
    std::optional<engine::WebForm> UploadForm(const std::string& path, const std::string& srvFileName) const;
    static engine::Task<bool> DownloadSave(engine::WebForm form, std::string accountKey,
                                           Deadline ends = AnswerDeadline());
    static bool InstallDownload(const engine::WebRequest& request, const std::string& accountKey);

    engine::Routine VerifyWechatAuthResultCoroutine(WechatResult message);
    engine::Routine VerifyWechatSignInResultCoroutine(WechatResult message);
    engine::Routine VerifyWechatBindResultCoroutine(WechatResult message);
    engine::Routine VerifyWechatAuthCoroutine();
    static engine::Task<base::Json> VerifyWechat(std::string route, AccountInfo account, bool withUnionId);
    void EnterGameAs(const AccountInfo& account);

    std::optional<AccountInfo> account_;
    SaveFileStatus status_;
    base::DateTime srvTimeAtStartup_;
    std::string clockFault_;  // Why the last answer of the clock could not be used.
    bool inProgress_ = false;
    bool downloadingFile_ = false;
    bool missedCloudSave_ = false;
    int activities_ = 0;
};

}  // namespace Tavrin
