/*
 * Takes the player from an open game connection to an entered game, driven by the calls the server
 * makes on the registered handlers. The key in gamekp_ steers it all: without one a new connection
 * logs on, with one it reconnects, and pings go out only while it is held. A repeating timer
 * counts unanswered pings and drops a silent connection. After entry the same object derives the
 * server's time from the device's clock and announces each new day.
 */
#include "net/login/LoginGame.h"

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "core/util/CoreTools.h"
#include "data/store/Tables.h"
#include "engine/platform/Device.h"
#include "engine/resources/Fields.h"
#include "net/login/ClientDescription.h"
#include "net/login/NetMgr.h"
#include "net/platform/HostServices.h"
#include "net/rpc/rpc.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kFirstPingSeconds = 1;
constexpr float kPingSeconds = 4;
constexpr int kMostUnansweredPings = 5;
constexpr float kSecondsBeforeQuitting = 3;
constexpr int kServerUtcOffset = 8 * CoreTools::HOUR;
constexpr const char* kCharacterTable = "CharList";

// The component that woke last. The static methods find it here, and it is empty until OnWake has
// run.
engine::Ref<LoginGame>& Live() {
    return base::FirstUse<engine::Ref<LoginGame>>();
}

}  // namespace

ENGINE_COMPONENT(LoginGame);

LoginGame& LoginGame::Instance() {
    // The next line dereferences Live(), so OnWake must have filled it by the time AddComponent
    // returns.
    if (!Live()) engine::SceneObject::Create("LoginGame")->AddComponent<LoginGame>();
    return *Live();
}

// Asks without creating the component, so the answer is simply false when there is none.
bool LoginGame::haveEnterGame() {
    return Live() && Live()->haveEnterGame_;
}

const std::string& LoginGame::s_getBI_ClientInfoExtra() {
    return base::FirstUse<std::string, LoginGame>(base::Scope::Process, ClientDescription::Line);
}

void LoginGame::OnWake() {
    Live() = this;
}

void LoginGame::OnStart() {
    Node().MakePersistent();
    rpc& game = rpc::Instance();
    game.regist("onConnected", this, &LoginGame::onConnected);
    game.regist("c_setKp", this, &LoginGame::c_setKp);
    game.regist("c_onGetCharlist", this, &LoginGame::c_onGetCharlist);
    game.regist("c_onCreate", this, &LoginGame::c_onCreate);
    game.regist("c_logonPlayer", this, &LoginGame::c_logonPlayer);
    game.regist("c_logonOutByServer", this, &LoginGame::c_logonOutByServer);
    game.regist("c_logonIntoGameFailed", this, &LoginGame::c_logonIntoGameFailed);
    game.regist("c_onPairFailed", this, &LoginGame::c_onPairFailed);
    game.regist("c_reLogon", this, &LoginGame::c_reLogon);
    game.regist("c_pingBack", this, &LoginGame::c_pingBack);
    // These three share c_msg, which shows the text and leaves the key and the keep-alive as they
    // are.
    for (const char* shownAsToast : {"c_msg", "c_onCreateFailed", "c_logonFailed"})
        game.regist(shownAsToast, this, &LoginGame::c_msg);
}

// Logging on

void LoginGame::onConnected() {
    // No key yet means a first logon, which hands over the key from the login server. Otherwise
    // the connection was lost in mid-game, and the game server's own key resumes it; c_reLogon
    // then resends the calls.
    if (gamekp_ == kLoggedOff) {
        ClientMessage::show("连接成功,登录中...", 4, false);
        rpc::Instance().callServerMethod("s_logon", {NetMgr::s_getAcc(), "", NetMgr::s_LoginKP()});
        // The timer may start this early because checkGameRpcNetwork does nothing until c_setKp
        // has brought a key.
        YesNeedReconnect();
    } else {
        ClientMessage::show("重连认证中... ...", 4, false);
        rpc::Instance().callServerMethodNoNeedResend("s_reconnect", {gamekp_, NetMgr::s_getAcc()});
    }
}

void LoginGame::c_setKp(int key) {
    // From here on a new connection is a reconnect and the pings begin. The login server has done
    // its part, so its connection is closed.
    gamekp_ = key;
    rpc::LoginInstance().disconnect();
}

void LoginGame::c_onGetCharlist() {
    // Logs on with the first character found and creates one if there is none. A gap in the ids is
    // stepped over: with records 2 and 3 the count is 2, id 1 is skipped and id 2 is used.
    const int count = Tables::getTable(kCharacterTable) ? Tables::getRecordCount(kCharacterTable) : 0;
    for (int id = 1; id <= count; ++id) {
        if (!Tables::getRecord(kCharacterTable, id)) continue;
        rpc::Instance().callServerMethod("logonPlayer", {id});
        return;
    }
    rpc::Instance().callServerMethod("createPlayer", {1, NetMgr::s_getAcc(), 1, 1, 1});
}

void LoginGame::c_onCreate() {
    ClientMessage::show("角色创建成功。", 3, false);
}

void LoginGame::c_logonPlayer() {
    using ClientDescription::WithoutBlanks;
    using engine::Device;
    ClientMessage::show("进入游戏...", 4, false);
    rpc& game = rpc::Instance();
    game.callServerMethod(
        "s_initClientInfo",
        {DeviceInfo::getDeviceId(), WithoutBlanks(Device::Model()), WithoutBlanks(Device::Name()),
         ClientDescription::ScreenSize(), WithoutBlanks(Device::OperatingSystem()),
         WithoutBlanks(Device::Graphics().name), NetMgr::downloadFrom()});
    game.callServerMethod("s_clientLoadingComplete", {});
    game.initRPCFilter();
}

void LoginGame::c_reLogon() {
    ClientMessage::show("重连成功!", 2, false);
    rpc::Instance().initRPCFilter();
    rpc::Instance().resend();
    UIManager::enableChrysanthemumCover(false);
}

// Refusals

void LoginGame::c_msg(const std::string& text) {
    ClientMessage::show(text, 2, false);
}

void LoginGame::c_logonOutByServer(const std::string& text) {
    StopKeepAlive();
    MsgBoxOK::show(text, {this, &LoginGame::willQuit});
    // Without the key the next connection starts from a full logon instead of trying to resume the
    // ended session.
    gamekp_ = kLoggedOff;
}

void LoginGame::c_logonIntoGameFailed() {
    ClientMessage::show("凭证不正确。", 3, false);
    StopKeepAlive();
    gamekp_ = kLoggedOff;
}

void LoginGame::c_onPairFailed(const std::string& text) {
    StopKeepAlive();
    ClientMessage::show(text, kSecondsBeforeQuitting, false);
    // The delay equals the time the message stays up, so the player can read it before the game
    // closes.
    Invoke(&LoginGame::willQuit, kSecondsBeforeQuitting);
}

void LoginGame::willQuit() {
    UIManager::Quit();
}

// The keep-alive

void LoginGame::NeedReconnect() {
    MsgBoxOkCancel::show("需要重连吗?", {this, &LoginGame::YesNeedReconnect}, {this, &LoginGame::willQuit});
}

void LoginGame::YesNeedReconnect() {
    // onConnected and the reconnect box can both come here. A second timer would ping twice as
    // often and use up the allowance in half the time.
    if (!IsInvoking(&LoginGame::checkGameRpcNetwork))
        InvokeRepeating(&LoginGame::checkGameRpcNetwork, kFirstPingSeconds, kPingSeconds);
}

void LoginGame::StopKeepAlive() {
    CancelInvoke(&LoginGame::checkGameRpcNetwork);
}

// One round of the keep-alive. If nothing is answered, pings leave 1, 5, 9, 13 and 17 seconds
// after the start, and the round at 21 seconds finds five outstanding and disconnects.
void LoginGame::checkGameRpcNetwork() {
    if (gamekp_ == kLoggedOff) return;
    rpc& game = rpc::Instance();
    if (pingRetryTimes_ >= kMostUnansweredPings) {
        game.disconnect();
        // The next connection gets the full allowance again. Left at five, it would be cut at its
        // first round.
        pingRetryTimes_ = 0;
    }
    if (game.isConnected()) {
        game.callServerMethodNoNeedResend("s_ping", {});
        // Counted when sent. A single c_pingBack sets the count to zero, however many pings were
        // outstanding.
        ++pingRetryTimes_;
    }
    // Reached in every round that holds a key, connected or not, so a connection dropped just
    // above is looked at in the same round.
    game.checkNetwork();
}

// The server's clock

void LoginGame::onEnterEnd() {
    haveEnterGame_ = true;
    // Both offsets must be set before the log line and SetNextDayChange, which already read the
    // server's clock through them.
    clientDiffTime_ = CoreTools::DateTime2Seconds(base::DateTime::UnixEpoch());
    onEnterEndTime_ = CoreTools::now();
    DebugManager::Log("********** Server Time: " + getServerDateNow().ToString() + " **********");
    SetNextDayChange();
}

std::int64_t LoginGame::getServerTime() const {
    // The time at entry plus what has passed since. With m_serverTime 1000 and entry at 5000 on
    // the device, a device time of 5060 gives 1060. A device clock that is wrong by a constant
    // cancels out; one that is changed during the game does not.
    return CoreTools::now() + m_serverTime - onEnterEndTime_;
}

base::DateTime LoginGame::getServerDateNow() const {
    return CoreTools::Seconds2DateTime(static_cast<double>(getClientTime()));
}

// Needs onEnterEnd to have set clientDiffTime_. A serverTime of 0 then gives 08:00 on 1 January
// 1970.
base::DateTime LoginGame::getServerDate(std::int64_t serverTime) const {
    return CoreTools::Seconds2DateTime(static_cast<double>(serverTime) + clientDiffTime_ + kServerUtcOffset);
}

void LoginGame::SetNextDayChange() {
    const std::int64_t sinceMidnight = CoreTools::TimeSpan2Seconds(getServerDateNow().TimeOfDay());
    // Drops a timer left from an earlier entry, so that one day change is not announced twice. At
    // 22:00 sinceMidnight is 79200 and the wait is 7200 seconds.
    CancelInvoke(&LoginGame::OnDayChange);
    Invoke(&LoginGame::OnDayChange, static_cast<float>(CoreTools::DAY - sinceMidnight));
}

void LoginGame::OnDayChange() {
    OnDayChangeCallback();
    // Each wait is measured anew from the clock, so small timer errors do not add up over the
    // days.
    SetNextDayChange();
}

}  // namespace Tavrin
