/*
 * Leads the player through the login server to a game server. A login method opens the connection,
 * and from then on the server's calls drive the steps: the account and its tokens are sent, a key
 * comes back, logonGame asks for a game server, and its address opens the second connection, which
 * LoginGame serves. The key, the chosen server and the version verdict lie outside the component,
 * so the static getters can read them without a scene object. OnUpdate must keep running, because
 * it pumps both connections.
 */
#include "net/login/NetMgr.h"

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "data/store/DataReceiver.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/PlayerSave.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "net/login/ClientDescription.h"
#include "net/login/LoginGame.h"
#include "net/platform/HostServices.h"
#include "net/platform/Plat_LoginRetInfo.h"
#include "net/rpc/rpc.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

using engine::Device;
using engine::Settings;

constexpr const char* kAccountPreference = "accountName";
constexpr double kServerListSeconds = 30;

// Shared by the whole program and made at first use. The kNone values mean that no server has been
// chosen and no key has arrived.
struct LoginState {
    engine::Ref<NetMgr> netMgr;
    bool versionCheckPass = true;
    int logonServerID = NetMgr::kNone;
    int kp = NetMgr::kNone;
    std::string clientInfo;
};

LoginState& State() {
    return base::FirstUse<LoginState>();
}

}  // namespace

ENGINE_COMPONENT(NetMgr);

NetMgr& NetMgr::Instance() {
    // Loading the prefab has to wake its NetMgr, since OnWake is what fills the reference
    // dereferenced next.
    if (!State().netMgr) CTools::loadPrefab("_Init/NetMgr");
    return *State().netMgr;
}

void NetMgr::Describe(engine::Fields& fields) {
    fields("ver1", ver1_);
    fields("ver2", ver2_);
    fields("ver3", ver3_);
}

void NetMgr::OnWake() {
    State().netMgr = this;
}

void NetMgr::OnStart() {
    Node().MakePersistent();
    DataReceiver::regist();

    rpc& login = rpc::LoginInstance();
    // Registered with empty delegates: being connected starts nothing here, as the login waits for
    // the server to call c_checkClientDone.
    for (const char* withoutEffect : {"onConnected", "c_onRegisterSuccess"})
        login.regist(withoutEffect, base::Delegate<void()>());
    login.regist("c_checkClientDone", this, &NetMgr::c_checkClientDone);
    login.regist("c_checkClientVersionDone", this, &NetMgr::c_checkClientVersionDone);
    login.regist("c_checkFileVersionDone", this, &NetMgr::c_checkFileVersionDone);
    login.regist("c_setKp", this, &NetMgr::c_setKp);
    login.regist("c_logonIntoGame", this, &NetMgr::c_logonIntoGame);
    login.regist("c_logonIntoGameFailed", this, &NetMgr::c_logonIntoGameFailed);
    login.regist("c_msg", this, &NetMgr::c_msg);
}

void NetMgr::OnUpdate() {
    // Only even frames go on, so 60 frames a second give 30 rounds of network work and save
    // notices.
    if (engine::Time::FrameCount() % 2 != 0) return;
    rpc::updateAllRPC();
    PlayerSave::pushNotify();
}

void NetMgr::OnAppPause(bool paused) {
    rpc::Instance().callServerMethod("s_appPause", {paused ? 1 : 0});
}

void NetMgr::OnAppQuit() {
    rpc::Instance().disconnect();
}

void NetMgr::willQuit() {
    UIManager::Quit();
}

// This client

// clang-format off
std::string NetMgr::platform() { return Settings::Get("platform", Platform::PC); }
std::string NetMgr::mode() { return Settings::Get("mode", Mode::Product); }
std::string NetMgr::downloadFrom() { return Settings::Get("downloadFrom"); }
int NetMgr::s_LoginKP() { return State().kp; }
int NetMgr::s_getCurrentLogonServerID() { return State().logonServerID; }
bool NetMgr::VerionCheckPass() { return State().versionCheckPass; }
// clang-format on

std::string NetMgr::s_getAcc() {
    // Only PC and Brm use a locally kept account. On the other platforms the open id wins, and a
    // name set by s_setAccount is not looked at.
    if (platform() != Platform::PC && platform() != Platform::Brm) return Plat_LoginRetInfo::self()->openID();
    const std::string saved = PlayerSave::getString(kAccountPreference, "", false);
    // An empty name counts as none, so a device on which no account was ever set still has an
    // identity to log in with.
    return saved.empty() ? DeviceInfo::getDeviceId() : saved;
}

void NetMgr::s_setAccount(const std::string& account) {
    PlayerSave::setString(kAccountPreference, account, false);
}

const std::string& NetMgr::s_getBI_ClientInfoExtra() {
    // An empty text means that the line is not built yet. LoginGame keeps a line of its own, so
    // the two can differ if, say, the screen size changed between their first calls.
    if (State().clientInfo.empty()) State().clientInfo = ClientDescription::Line();
    return State().clientInfo;
}

// Goes through Instance(), so asking for the version can load the prefab. The members' initial
// values 1, 0, 0 read as "1.0.0" in getVerString.
std::array<int, 3> NetMgr::getVerInt() {
    return {Instance().ver1_, Instance().ver2_, Instance().ver3_};
}

std::string NetMgr::getVerString() {
    return base::Join(getVerInt(), ".");
}

void NetMgr::printSystemInfo() {
    const engine::GraphicsInfo graphics = Device::Graphics();
    // FormatArg lets texts and numbers share one table, which is logged in this order.
    const std::pair<const char*, base::FormatArg> lines[] = {
        {"device model", Device::Model()},
        {"device name", Device::Name()},
        {"device type", Device::Type()},
        {"unique identifier", Device::UniqueId()},
        {"graphics device id", graphics.id},
        {"graphics device name", graphics.name},
        {"graphics vendor", graphics.vendor},
        {"graphics vendor id", graphics.vendorId},
        {"graphics version", graphics.version},
        {"graphics memory size", graphics.memoryMegabytes},
        {"operating system", Device::OperatingSystem()},
        {"processor count", Device::ProcessorCount()},
        {"processor type", Device::ProcessorType()},
        {"system memory size", Device::MemoryMegabytes()},
    };
    for (const auto& [name, value] : lines) DebugManager::Log(fmt::format("{}: {}", name, value.ToString()));
}

// The login conversation

// clang-format off
void NetMgr::loginTest() { ConnectLoginServer(Settings::Get("testLoginHost"), 8005, ""); }
void NetMgr::loginBrm() { ConnectLoginServer(Settings::Get("brmLoginHost"), 8005, "连接Brm登录服务器"); }
void NetMgr::loginBrmProduct() { ConnectLoginServer(Settings::Get("brmProductLoginHost"), 8005, "连接Brightmoor登录服务器"); }
void NetMgr::login360Server() { ConnectLoginServer(Settings::Get("qh360LoginHost"), 8101, "连接360测试登录服务器"); }
void NetMgr::loginTencentServer() { ConnectLoginServer(Settings::Get("tencentLoginHost"), 8001, "连接Tencent登录服务器"); }
// clang-format on

void NetMgr::ConnectLoginServer(const std::string& address, int usualPort, const std::string& toast) {
    if (!toast.empty()) ClientMessage::show(toast, 4, false);
    const std::vector<std::string> parts = base::Split(address, ':');
    // A port counts only if the address has exactly two parts and the second is a number:
    // "host:9000" goes to port 9000, while "host" takes usualPort. An address with more colons,
    // such as "::1", is passed on whole with usualPort.
    const std::optional<int> port = parts.size() == 2 ? base::ParseInt(parts[1]) : std::nullopt;
    rpc::LoginInstance().connecting(port ? parts[0] : address, port.value_or(usualPort));
    // A key from an earlier login must not be offered to a game server, so s_LoginKP gives kNone
    // until c_setKp runs again.
    State().kp = kNone;
}

// The login server's cue to send the credentials. The account follows the rule in s_getAcc, while
// the platform and the tokens come from the platform's login result.
void NetMgr::c_checkClientDone() {
    const auto result = Plat_LoginRetInfo::self();
    rpc::LoginInstance().callServerMethod("s_trylogon", {s_getAcc(), result->plat(), result->acToken(),
                                                         result->refreshToken(), result->payToken()});
}

void NetMgr::c_checkClientVersionDone(const std::string& /*url*/) {
    // Nothing sets this back, so the client counts as outdated until the program ends.
    State().versionCheckPass = false;
    MsgBoxOK::show(LocalizationInfo::getText("UI.versionUpdate.apple"), {this, &NetMgr::downloadApp});
    DebugManager::LogError("need update client");
}

// The box comes back until the player leaves the game.
void NetMgr::downloadApp() {
    const std::string storePage = Settings::Get("storePage");
    engine::Application::OpenUrl(storePage);
    MsgBoxOK::show(LocalizationInfo::getText("UI.versionUpdate") + storePage, {this, &NetMgr::downloadApp});
}

void NetMgr::c_setKp(int key) {
    State().kp = key;
    // The age of the server list is measured from the arrival of the key. isNeedUpdateServerList
    // is false at exactly 30 seconds and true beyond that.
    dt_UpdateServerList_ = engine::Clock::Now();
}

bool NetMgr::isNeedUpdateServerList() const {
    return (engine::Clock::Now() - dt_UpdateServerList_).TotalSeconds() > kServerListSeconds;
}

void NetMgr::logonGame(int gameServerId) {
    ClientMessage::show("准备连接服务器...", 4, false);
    rpc::LoginInstance().callServerMethod("s_logonGameServer", {gameServerId});
    // Noted when asking, not when admitted, so s_getCurrentLogonServerID names the server last
    // requested even if it refuses.
    State().logonServerID = gameServerId;
}

void NetMgr::c_logonIntoGame(const std::string& ip, int port) {
    ClientMessage::show("连接游戏服务器...", 4, false);
    // This is the game connection. The login connection stays open beside it until LoginGame
    // receives its own key and closes it.
    rpc::Instance().connecting(ip, port);
    // Also creates LoginGame if there is none, and its OnStart registers the handlers that the
    // game server calls. The reset clears the mark of an earlier entry.
    LoginGame::Instance().reset();
}

void NetMgr::c_logonIntoGameFailed() {
    ClientMessage::show("无法连接游戏服务器。", 3, false);
    rpc::Instance().disconnect();
}

void NetMgr::c_msg(const std::string& text) {
    ClientMessage::show(text, 2, false);
}

}  // namespace Tavrin
