// The list of game servers.
#include "core/DebugManager.h"
#include "core/GameVersion.h"
#include "core/util/Utility.h"
#include "net/Replies.h"
#include "net/login/HttpManager.h"
#include "net/login/SystemLogin.h"
#include "player/account/UserDataManager.h"

namespace Tavrin {
namespace {

using base::Json;
using ServerInfo = SystemLogin::ServerInfo;

constexpr const char* kApp = "Lanternfall";
constexpr const char* kOperator = "quenby";
constexpr int kCodeRedirect = 201;
// At 5, one call of ReqServerList posts at most six requests: the first and five redirected ones.
// A sixth redirect is refused.
constexpr int kMostRedirects = 5;
constexpr int kMostRecommended = 10;

ServerInfo ReadServer(const Json& entry) {
    return {.serverId = entry["id"].AsInt(),
            .serverName = entry["name"].AsString(),
            .apiHost = entry["apiHost"].AsString(),
            .apiPort = entry["apiPort"].AsInt(),
            .gameHost = entry["gameHost"].AsString(),
            .gamePort = entry["gamePort"].AsInt(),
            .status = static_cast<SystemLogin::ServerStatus>(entry["status"].AsInt()),
            .recommand = IsOn(entry["recommand"])};
}

// The result has a key for each name asked for, so a reader can look one up without checking
// first.
std::map<std::string, std::string> Pick(const Json& reply, std::initializer_list<const char*> names) {
    std::map<std::string, std::string> texts;
    for (const char* name : names) texts[name] = reply[name].AsString();
    return texts;
}

// A name or an IPv4 address, with nothing that would mean more in a URL.
bool IsPlainHost(const std::string& host) {
    // The empty test is needed because all_of holds for an empty text. The lambda takes unsigned
    // char since isalnum is undefined for negative values, which a plain char can give for bytes
    // above 127. A text such as "a.b:81/x" fails at the colon.
    return !host.empty() &&
           std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

}  // namespace

std::string ServerInfo::ToString() const {
    return fmt::format("[Server Name {}. ServerAddr {}:{}]", serverName, gameHost, gamePort);
}

void SystemLogin::ReqServerList(Callback<int> callback) {
    callbackInt_ = std::move(callback);
    // Refilled here and not in PostServerListRequest, which FollowRedirect calls too: there, each
    // hop would restore the count and a ring of redirects would never end.
    redirectsLeft_ = kMostRedirects;
    PostServerListRequest();
}

void SystemLogin::PostServerListRequest() {
    HttpManager::Form form = {{"app", kApp},
                              {"platform", Utility::GetPlatform()},
                              {"version", GameVersion::gameVersion()},
                              {"operator", kOperator},
                              {"channel", kOperator}};
    const std::string& savedOpenId = UserDataManager::ThePlayerAccount().OpenId;
    if (!savedOpenId.empty()) form.emplace_back("openId", savedOpenId);
    HttpManager::GetInstance().PostMessage("getServerList", form,
                                           {this, &SystemLogin::OnReqServerListResult});
}

void SystemLogin::OnReqServerListResult(const Json& reply) {
    // Cleared for every reply, so that the map is filled after one only if its code asks for an
    // update.
    updateInfoFilePost.clear();
    int code = CodeOf(reply);
    switch (code) {
        case kCodeOk: code = ReadServerList(reply); break;
        case kCodeRedirect:
            // No callback yet: callbackInt_ stays in place for the reply to the repeated request.
            if (FollowRedirect(reply)) return;
            DebugManager::LogError("SystemLogin::OnReqServerList: Bad redirect " + TextForLog(reply));
            // The caller sees a refused redirect as an ordinary failure, not as 201.
            code = kCodeFailed;
            break;
        case kCodeUpdateNeeded: updateInfoFilePost = Pick(reply, {"downloadUrl"}); break;
        case kCodeCheckedUpdateNeeded:
            updateInfoFilePost = Pick(reply, {"downloadUrl", "md5", "size"});
            break;
        default: DebugManager::LogWarning(fmt::format("SystemLogin::OnReqServerList: Bad code {}", code));
    }
    // Called last, when the lists and updateInfoFilePost are already set for the callback to read.
    // Codes that the switch doesn't know arrive here unchanged.
    callbackInt_(code);
}

// Gives the code to answer with.
int SystemLogin::ReadServerList(const Json& reply) {
    if (!reply["serverInfo"].IsObject()) {
        DebugManager::LogError("SystemLogin::OnReqServerList: serverInfo is null.");
        return kCodeFailed;
    }
    const Json servers = reply["serverInfo"]["serverList"];
    if (!servers.IsObject()) {
        DebugManager::LogError("SystemLogin::OnReqServerList: Bad json " + TextForLog(reply));
        return kCodeFailed;
    }
    DebugManager::Log("SystemLogin::OnReqServerList: Json is " + TextForLog(reply));

    // Both checks above return before this point, so a malformed reply leaves the earlier lists as
    // they were.
    srvInfoList.clear();
    for (const auto& [name, entry] : servers.Members()) srvInfoList.push_back(ReadServer(entry));
    // GetUserServerInfo takes the last entry as the newest, which rests on this order. Servers
    // with equal ids keep the order of the reply.
    std::ranges::stable_sort(srvInfoList, {}, &ServerInfo::serverId);

    recommandSrvList.clear();
    std::ranges::copy_if(srvInfoList, std::back_inserter(recommandSrvList), &ServerInfo::recommand);
    // The copy above kept the ascending ids, so the front holds the oldest. Of 13 recommended
    // servers the first three go and the ten with the highest ids stay.
    if (std::ssize(recommandSrvList) > kMostRecommended)
        recommandSrvList.erase(recommandSrvList.begin(), recommandSrvList.end() - kMostRecommended);
    // A well-formed reply without servers counts as a failure too, but by now the old lists are
    // gone.
    return srvInfoList.empty() ? kCodeFailed : kCodeOk;
}

bool SystemLogin::FollowRedirect(const Json& reply) {
    const std::string host = reply["host"].AsString();
    const int port = reply["port"].AsInt();
    // Zero needs its own test because it fits in 16 bits; in_range turns away -1 and 70000.
    if (!IsPlainHost(host) || port == 0 || !std::in_range<std::uint16_t>(port)) return false;
    // Counted after the checks on host and port, so a malformed redirect uses up no attempt.
    if (redirectsLeft_-- <= 0) return false;
    HttpManager::GetInstance().SetServerURL(fmt::format("https://{}:{}/", host, port));
    PostServerListRequest();
    return true;
}

void SystemLogin::ReqIOSPackageUrl(Callback<int> callback) {
    // Kept apart from callbackInt_, so this request and one for the server list can be pending
    // together.
    getIOSPackageCb_ = std::move(callback);
    HttpManager::GetInstance().PostMessage(
        "getIOSPackageUrl",
        {{"platform", Utility::GetPlatform()}, {"operator", kOperator}, {"channel", kOperator}},
        {this, &SystemLogin::OnReqIOSPackageUrl});
}

void SystemLogin::OnReqIOSPackageUrl(const Json& reply) {
    extendInfoFilePost = Pick(reply, {"url", "size", "md5"});
    getIOSPackageCb_(CodeOf(reply));
}

ServerInfo SystemLogin::GetDefaultSrvInfo() const {
    const PlayerAccount& account = UserDataManager::ThePlayerAccount();
    return {.serverId = account.ServerId, .serverName = account.ServerName};
}

std::optional<ServerInfo> SystemLogin::GetUserServerInfo() const {
    const int savedId = UserDataManager::ThePlayerAccount().ServerId;
    const auto saved = std::ranges::find(srvInfoList, savedId, &ServerInfo::serverId);
    // A negative saved id matches nothing. An id that has left the list falls through: with
    // servers 1, 2 and 3, only 2 recommended and 7 saved, the answer is 2.
    if (savedId >= 0 && saved != srvInfoList.end()) return *saved;
    if (!recommandSrvList.empty()) return recommandSrvList.back();
    if (!srvInfoList.empty()) return srvInfoList.back();
    return std::nullopt;
}

// Reads selectedServer_, not the list, so a server must have been selected before; its defaults
// are an empty host and port 0.
std::string SystemLogin::GetApiUrl(const std::string& method) const {
    return fmt::format("https://{}:{}/{}", selectedServer_.apiHost, selectedServer_.apiPort, method);
}

}  // namespace Tavrin
