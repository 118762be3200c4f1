#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/WeakCallback.h"
#include "net/login/LoginPlatform.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Signs the player in at the HTTP login server, lists the game servers and joins one through GameClient.
// Callbacks get the server's code, inside Update. One is pending at a time: a new request replaces it.
class SystemLogin : public SystemBase {
public:
    using eLoginPlatform = Tavrin::eLoginPlatform;
    BASE_NESTED_ENUM(ConnectionStatus, init, connecting, connected, disconnected);
    BASE_NESTED_ENUM(ServerStatus, good, normal, bad, terriable);

    // The codes of a server list that ask for an update; updateInfoFilePost then says from where.
    static constexpr int kCodeUpdateNeeded = 1004;
    static constexpr int kCodeCheckedUpdateNeeded = 1005;

    struct ServerInfo {
        std::string ToString() const;

        int serverId = 0;
        std::string serverName{};
        std::string apiHost{};
        int apiPort = 0;
        std::string gameHost{};
        int gamePort = 0;
        ServerStatus status = ServerStatus::good;
        bool recommand = false;
    };

    SystemLogin();
    void Update();

    // The servers (SystemLoginServers.cpp)

    void ReqServerList(Callback<int> callback);
    void ReqIOSPackageUrl(Callback<int> callback);
    // Only the id and name of the server last joined.
    ServerInfo GetDefaultSrvInfo() const;
    // The server to offer: the one last joined, else the newest recommended one, else the newest.
    std::optional<ServerInfo> GetUserServerInfo() const;
    std::string GetApiUrl(const std::string& method) const;

    // Signing in

    // What is sent and kept in place of a password, salted with the setting "passwordSalt".
    static std::string EnhancePwd(const std::string& pwd);
    void ReqLogin(Callback<int> callback);
    void ReqLogin(const std::string& name, const std::string& pwd, Callback<int> callback);
    void ReqRegister(const std::string& name, const std::string& pwd, const std::string& plat,
                     Callback<int> callback);
    // These two call back only with 200, and only within five seconds. The first takes "token#openId".
    void ReqPlatformLogin(const std::string& tokenAndOpenId, Callback<int> callback);
    void ReqOAuthLogin(const std::string& theOpenId, const std::string& name, const std::string& token,
                       Callback<int> callback);
    void ReqQorvLogin(const std::string& theOpenId, const std::string& token, Callback<int> callback);
    void ReqI4Login(const std::string& token, Callback<int> callback);
    // "accessToken#guestAccessToken"
    void ReqBind(const std::string& tokens);
    void OnOAuthLogin(const base::Json& reply);
    bool UserRegistered() const;

    // The window in which a platform login's reply counts.
    void StartTimer();
    void EndTimer() { timerStartTime_.reset(); }
    void TimeOutHandler() { EndTimer(); }
    bool isTimerRunning() const { return timerStartTime_.has_value(); }

    eLoginPlatform LoginPlatform() const { return loginPlatform_; }
    void SetLoginPlatform(eLoginPlatform platform);
    const std::string& LoginType() const { return loginType_; }
    const std::string& UserId() const { return userId; }
    const std::string& AccessToken() const { return accessToken_; }
    std::string PlayerId() const { return std::to_string(nuid); }

    // The game server

    void JoinGame(const ServerInfo& srvInfo);
    void ReconnectToServer();
    void ReqGetLoginGift();
    void ShowCreateHeroUI();
    // Pauses the game, and leaves the text for the player in disconnectNotice.
    void ShowDisconnectNotice();
    void ReStartGame();
    // GameClient's reports.
    void OnDisconnect(const base::Json& reply);
    void Reconnected();
    void ReconnectFailed() { Connected = false; }

    // Both ascend by id.
    std::vector<ServerInfo> srvInfoList;
    std::vector<ServerInfo> recommandSrvList;
    std::set<int> playerClusterIdList;
    std::map<std::string, std::string> updateInfoFilePost;
    std::map<std::string, std::string> extendInfoFilePost;

    std::string userId;
    std::string userName;
    std::string openId;
    std::uint64_t nuid = 0;

    ConnectionStatus connectionStatus = ConnectionStatus::init;
    bool Connected = false;  // A reconnect is under way.
    bool restart = false;
    std::string disconnectNotice;
    WeakCallback<> OnCreateHeroEvent;

private:
    void PostServerListRequest();
    void OnReqServerListResult(const base::Json& reply);
    int ReadServerList(const base::Json& reply);
    bool FollowRedirect(const base::Json& reply);
    void OnReqIOSPackageUrl(const base::Json& reply);

    void OnReqResult(const base::Json& reply);
    void OnPlatformLogin(const base::Json& reply);
    void OnQorvLogin(const base::Json& reply);
    void OnI4Login(const base::Json& reply);
    void OnReqBindResult(const base::Json& reply);
    void FinishOpenIdLogin(const std::string& step, const base::Json& reply);
    void TakeSession(const base::Json& reply);
    void LoadPlayerClusters(const base::Json& reply);

    Callback<int> callbackInt_;
    Callback<int> getIOSPackageCb_;
    int redirectsLeft_ = 0;

    std::string sessionKey_;
    std::string userPwd_;  // The digest.
    std::string accessToken_;
    std::string tempAccessToken_;
    std::string loginType_ = "quenby";
    eLoginPlatform loginPlatform_ = eLoginPlatform::platform_None;
    std::optional<float> timerStartTime_;
    ServerInfo selectedServer_;
};

}  // namespace Tavrin
