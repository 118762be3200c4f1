/*
 * Logs the player in at the web login server and then joins a game server with the session
 * obtained. Each login request stores its callback and posts a form; the reply comes back through
 * HttpManager, which Update polls, and a success fills the user id, session key and cluster list
 * that JoinGame and ReqBind rely on. There is one callback slot for all logins, so a new request
 * replaces the callback of one still waiting. The connection status keeps a second join from
 * starting while one is under way or established.
 */
#include "net/login/SystemLogin.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "net/Replies.h"
#include "net/game/GameClient.h"
#include "net/login/HttpManager.h"
#include "player/account/UserDataManager.h"
#include "player/model/PlayerLocal.h"
#include "systems/combat/SystemStatistics.h"

namespace Tavrin {
namespace {

using base::Json;

constexpr float kPlatformLoginSeconds = 5;

void Post(const std::string& command, const HttpManager::Form& form, HttpManager::RestCallback onReply) {
    HttpManager::GetInstance().PostMessage(command, form, std::move(onReply));
}

// Of "a#b". A missing half is empty.
std::pair<std::string, std::string> Halves(const std::string& joined) {
    // "a#b#c" gives "a" and "b", and the rest is dropped. The first half relies on Split giving at
    // least one part even for an empty text.
    const std::vector<std::string> parts = base::Split(joined, '#');
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

// Every other character becomes "?".
std::string ToAscii(const std::string& text) {
    std::string ascii;
    // Goes by code point and not by byte, so "pé" becomes "p?" although its last letter takes two
    // bytes in UTF-8.
    for (const char32_t character : base::ToUtf32(text))
        ascii += character <= 0x7F ? static_cast<char>(character) : '?';
    return ascii;
}

}  // namespace

SystemLogin::SystemLogin() {
    // Must come before the account is read. The stored password is already the result of
    // EnhancePwd, as OnReqResult saved it, and so can be sent as it is.
    UserDataManager::GetInstance().LoadAllData();
    userName = UserDataManager::ThePlayerAccount().LoginName;
    userPwd_ = UserDataManager::ThePlayerAccount().LoginPw;
    Messenger::AddListener(Messenger::eEvent::firstEnterTown, this, &SystemLogin::ReqGetLoginGift);
}

void SystemLogin::Update() {
    // An empty start time means that no platform login is being timed. The limit is tested before
    // this frame's replies are handed out.
    if (timerStartTime_ && engine::Time::RealNow() - *timerStartTime_ > kPlatformLoginSeconds)
        TimeOutHandler();
    HttpManager::GetInstance().ProcessMsg();
}

void SystemLogin::StartTimer() {
    timerStartTime_ = engine::Time::RealNow();
}

void SystemLogin::SetLoginPlatform(eLoginPlatform platform) {
    loginPlatform_ = platform;
    if (platform == eLoginPlatform::platform_Guest) loginType_ = "guest";
    if (platform == eLoginPlatform::platform_FaceBook) loginType_ = "facebook";
}

bool SystemLogin::UserRegistered() const {
    return UserDataManager::ThePlayerAccount().ClientRegisted();
}

// By name and password

std::string SystemLogin::EnhancePwd(const std::string& pwd) {
    // The padding goes behind the password, then come ASCII, SHA-1 and 40 hex digits. A change to
    // any of these steps gives another value for the same password, and the values already saved
    // with accounts would no longer match.
    const std::string pwdPadding = engine::Settings::Get("passwordSalt");
    return base::ToHex(base::Sha1(ToAscii(pwd + pwdPadding)));
}

// Sends userPwd_ without hashing it, because it holds the hashed form both after loading and after
// the overload below. Hashing here would do it twice.
void SystemLogin::ReqLogin(Callback<int> callback) {
    callbackInt_ = std::move(callback);
    Post("login", {{"userName", userName}, {"password", userPwd_}, {"platform", Utility::GetPlatform()}},
         {this, &SystemLogin::OnReqResult});
}

void SystemLogin::ReqLogin(const std::string& name, const std::string& pwd, Callback<int> callback) {
    userName = name;
    userPwd_ = EnhancePwd(pwd);
    ReqLogin(std::move(callback));
}

void SystemLogin::ReqRegister(const std::string& name, const std::string& pwd, const std::string& plat,
                              Callback<int> callback) {
    userName = name;
    userPwd_ = EnhancePwd(pwd);
    callbackInt_ = std::move(callback);
    // The name travels as "name" here but as "userName" in a login. The reply is handled like that
    // of a login, so a successful registration also opens a session.
    Post("register", {{"name", userName}, {"password", userPwd_}, {"platform", plat}},
         {this, &SystemLogin::OnReqResult});
}

void SystemLogin::OnReqResult(const Json& reply) {
    if (CodeOf(reply) == kCodeOk) {
        // The session comes first because SetPlayerInfo needs the new userId. Name and password
        // are saved only on success, so a mistyped password does not replace the stored one.
        TakeSession(reply);
        UserDataManager::GetInstance().SetPlayerInfo(userName, userPwd_, userId);
    }
    // Called last and for every code, so on success the callback finds the session in place.
    callbackInt_(CodeOf(reply));
}

void SystemLogin::TakeSession(const Json& reply) {
    userId = reply["uid"].AsString();
    sessionKey_ = reply["token"].AsString();
    LoadPlayerClusters(reply);
}

void SystemLogin::LoadPlayerClusters(const Json& reply) {
    // Otherwise the clusters of an account used before would remain in the list.
    playerClusterIdList.clear();
    for (const Json& id : reply["clusters"].Items()) playerClusterIdList.insert(id.AsInt());
}

// By another service's token

void SystemLogin::ReqPlatformLogin(const std::string& tokenAndOpenId, Callback<int> callback) {
    DebugManager::Log("qorvlog: sdk login succeed, Request Game Server Login...");
    // "tok#id" gives the access token "tok" and the open id "id". Without a "#" the open id is
    // empty.
    std::tie(accessToken_, openId) = Halves(tokenAndOpenId);
    callbackInt_ = std::move(callback);
    // Started before the post, because OnPlatformLogin accepts a reply only while the timer runs.
    StartTimer();
    Post("login", {{"accessToken", accessToken_}, {"operator", "drummel"}},
         {this, &SystemLogin::OnPlatformLogin});
}

void SystemLogin::ReqOAuthLogin(const std::string& theOpenId, const std::string& name,
                                const std::string& token, Callback<int> callback) {
    DebugManager::Log("SystemLogin::ReqOAuthLogin: Begin.");
    openId = theOpenId;
    callbackInt_ = std::move(callback);
    StartTimer();
    Post("login", {{"openId", openId}, {"userName", name}, {"token", token}},
         {this, &SystemLogin::OnPlatformLogin});
}

void SystemLogin::OnPlatformLogin(const Json& reply) {
    // No running timer means that this login is no longer awaited, so a late reply must not open a
    // session.
    if (!isTimerRunning()) return;
    EndTimer();
    if (CodeOf(reply) != kCodeOk) return;
    DebugManager::Log("qorvlog: Game Server Login succeed");
    TakeSession(reply);
    // There is no name or password to keep, and the open id takes the place that the user id has
    // in OnReqResult.
    UserDataManager::GetInstance().SetPlayerInfo("", "", openId);
    callbackInt_(kCodeOk);
}

// Runs without the timer, so its reply is accepted however late it comes.
void SystemLogin::ReqQorvLogin(const std::string& theOpenId, const std::string& token,
                               Callback<int> callback) {
    DebugManager::Log("SystemLogin::ReqQorvLogin: Begin.");
    openId = theOpenId;
    callbackInt_ = std::move(callback);
    Post("login", {{"openId", openId}, {"token", token}}, {this, &SystemLogin::OnQorvLogin});
}

void SystemLogin::ReqI4Login(const std::string& token, Callback<int> callback) {
    DebugManager::Log("SystemLogin::ReqI4Login: Begin.");
    callbackInt_ = std::move(callback);
    Post("login", {{"token", token}}, {this, &SystemLogin::OnI4Login});
}

void SystemLogin::OnQorvLogin(const Json& reply) {
    FinishOpenIdLogin("OnQorvLogin", reply);
}

void SystemLogin::OnOAuthLogin(const Json& reply) {
    FinishOpenIdLogin("ReqOAuthLogin", reply);
}

void SystemLogin::OnI4Login(const Json& reply) {
    // This login sends only a token, so the open id is learned from the reply. It has to be set
    // before FinishOpenIdLogin saves it.
    if (CodeOf(reply) == kCodeOk) openId = reply["openId"].AsString();
    FinishOpenIdLogin("OnI4Login", reply);
}

void SystemLogin::FinishOpenIdLogin(const std::string& step, const Json& reply) {
    DebugManager::Log(fmt::format("SystemLogin::{}: Result {}", step, TextForLog(reply)));
    if (CodeOf(reply) == kCodeOk) {
        TakeSession(reply);
        UserDataManager::GetInstance().SetPlayerInfo("", "", openId);
    }
    callbackInt_(CodeOf(reply));
}

// Expects the new token first and the guest's second, as in "new#guest". It also sends the user id
// and session key, so a login must have succeeded before.
void SystemLogin::ReqBind(const std::string& tokens) {
    const auto [newToken, guestToken] = Halves(tokens);
    // Kept aside until the server agrees. After a refusal accessToken_ is still the old one.
    tempAccessToken_ = newToken;
    Post("bind",
         {{"accessToken", newToken},
          {"guestAccessToken", guestToken},
          {"uid", userId},
          {"token", sessionKey_}},
         {this, &SystemLogin::OnReqBindResult});
}

void SystemLogin::OnReqBindResult(const Json& reply) {
    DebugManager::Log(fmt::format("Bind Reply:{}", CodeOf(reply)));
    if (CodeOf(reply) == kCodeOk) accessToken_ = std::exchange(tempAccessToken_, {});
}

// The game server

void SystemLogin::JoinGame(const ServerInfo& srvInfo) {
    // A second click on a server ends here, since it would set up the client again under a running
    // connection.
    if (connectionStatus == ConnectionStatus::connecting || connectionStatus == ConnectionStatus::connected) {
        DebugManager::LogWarning("SystemLogin::JoinGame: ConnectionStatus is " +
                                 base::ToString(connectionStatus));
        return;
    }
    connectionStatus = ConnectionStatus::connecting;
    DebugManager::Log(fmt::format("SystemLogin::JoinGame: Server info {}. User name is {}. Uid is {}",
                                  srvInfo.ToString(), userName, userId));
    selectedServer_ = srvInfo;
    // Saved before the connection is tried, so the choice is remembered even if the server cannot
    // be reached.
    UserDataManager::GetInstance().SetPlayerServerId(srvInfo.serverId);

    GameClient& client = GameClient::GetInstance();
    // The user id and session key come from TakeSession, so a login has to come first.
    client.Initialize(userId, srvInfo.gameHost, srvInfo.gamePort, sessionKey_);
    // A gate that cannot be reached must not bar the next try.
    if (!client.QueryConnectorAddr()) connectionStatus = ConnectionStatus::disconnected;
}

void SystemLogin::OnDisconnect(const Json& /*reply*/) {
    connectionStatus = ConnectionStatus::disconnected;
    ShowDisconnectNotice();
}

void SystemLogin::ShowDisconnectNotice() {
    // Halts the game and only sets the text.
    GameManager::GetInstance().SetPause(true);
    disconnectNotice = LocalizationInfo::getText("UI.UIPanel_Login.DisconnectTipFormat");
}

void SystemLogin::ReconnectToServer() {
    // Here the flag means that a reconnect is under way, so a repeated call returns without asking
    // again. Reconnected and ReStartGame clear it.
    if (std::exchange(Connected, true)) return;
    if (!GameClient::GetInstance().ReqReconnect()) ReconnectFailed();
}

void SystemLogin::Reconnected() {
    Connected = false;
    connectionStatus = ConnectionStatus::connected;
}

void SystemLogin::ReqGetLoginGift() {
    GameClient::GetInstance().ReqGetLoginGift();
}

void SystemLogin::ShowCreateHeroUI() {
    GameManager::LevelSys().SetNextMap("Map_Select", eLevelType::Select);
    GameManager::LocalPlayer().SetData({});
    GameManager::GetInstance().OnLogin("");
    // Called each time the hero creation opens, with the open id and platform of the current
    // login.
    GameManager::StatisticsSys().RegistrationStat(openId, loginPlatform_);
}

void SystemLogin::ReStartGame() {
    // Comes first, so that whatever disconnecting does to the status is overwritten by init below,
    // from which JoinGame can start again.
    GameClient::GetInstance().Disconnect();
    // A reconnect that was under way has gone with its client.
    Connected = false;
    restart = true;
    connectionStatus = ConnectionStatus::init;
    GameManager::LevelSys().SetNextMap("Login", eLevelType::Login);
}

}  // namespace Tavrin
