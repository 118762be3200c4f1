/*
 * Runs one room connection at a time for a match. Handlers registered in Connect put the room's
 * pushes into an Inbox, and Fire later delivers them to SystemPvP on the main thread. In the other
 * direction, the Notify methods build small commands that all pass through SendCommand. Each
 * Connect makes a new Inbox, so events of an earlier connection cannot mix with those of the
 * current one.
 */
#include "net/game/PvPClient.h"

#include <atomic>

#include "battle/scene/pvp/SystemPvP.h"
#include "core/DebugManager.h"
#include "net/Replies.h"
#include "net/game/ReplyStep.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin {

using base::Json;

// What one connection's threads leave for the main thread. Nothing is handed over before the join is answered
// or the connection is lost.
struct PvPClient::Inbox {
    const std::shared_ptr<RouteSocketCallback> cbHandler = std::make_shared<RouteSocketCallback>();
    // Atomic because socket threads set these flags while the main thread reads them in Fire and
    // connected().
    std::atomic<bool> connected = false;
    std::atomic<bool> lost = false;
};

PvPClient::PvPClient(std::string ip, int port) : serverHost_(std::move(ip)), serverPort_(port) {
    // Reads serverHost_, since ip has been moved from by now.
    if (RouteSocketClient::IsUsableAddress(serverHost_, port)) return;
    DebugManager::LogError(fmt::format("PvPClient::PvPClient: Bad ip or port: {}:{}", serverHost_, port));
    throw std::invalid_argument("Bad IP or port.");
}

void PvPClient::Connect(const std::string& userId, const std::string& rid, const std::string& key) {
    Disconnect();
    uid_ = userId;
    // The handlers share this inbox and do not capture the PvPClient, so a late event finds a live
    // queue even after Disconnect or destruction.
    const auto inbox = inbox_ = std::make_shared<Inbox>();
    routeSocketClient_ = std::make_shared<RouteSocketClient>(serverHost_, serverPort_);
    RouteSocketClient& room = *routeSocketClient_;

    // Ahead of the handshake, since the seed may follow it at once.
    room.on("onPvPPrepare", Always<&SystemPvP::OnPrepare>().Into(inbox->cbHandler));
    room.on("onPvPStart", Always<&SystemPvP::OnStart>().Into(inbox->cbHandler));
    room.on("onPvPCmd", Always<&SystemPvP::OnCommand>().Into(inbox->cbHandler));
    room.on("onPvPQuit", Always<&SystemPvP::OnPlayerQuit>().Into(inbox->cbHandler));
    room.on(RouteSocketClient::kDisconnectEvent, [inbox](const Json& event) {
        // Queue first, then set the flag: a Fire that sees the flag also finds the event. onJoined
        // keeps the same order.
        Always<&SystemPvP::OnDisconnect>().Into(inbox->cbHandler)(event);
        inbox->lost = true;
    });

    const auto onJoined = [inbox](const Json& reply) {
        DebugManager::Log("PvPClient::OnConnectResult: " + TextForLog(reply));
        Always<&SystemPvP::OnJoinedRoom>().Into(inbox->cbHandler)(reply);
        inbox->connected = true;
    };
    const Json join = Json::Object({{"uid", userId}, {"rid", rid}, {"key", key}});
    // The join is sent only once the handshake is accepted.
    const auto onAccepted = [&room, join, onJoined](const Json& user) {
        DebugManager::Log("PvPClient::Connect: Data is " + TextForLog(user));
        room.request("pvp.pvpHandler.join", join, onJoined);
    };
    // Serves both a refused handshake and a connect that returns false, so either failure takes
    // the same path.
    const auto giveUp = [&room] { room.disconnect(); };
    if (!room.connect(RouteSocketClient::ClientProof(), onAccepted, giveUp)) giveUp();
}

void PvPClient::Disconnect() {
    if (!routeSocketClient_) return;
    // The member is emptied before the socket closes, so code called meanwhile sees no client.
    std::exchange(routeSocketClient_, nullptr)->disconnect();
    // Fire can no longer reach this queue, and Reset drops what is still in it, including a loss
    // event that the closing itself queued.
    std::exchange(inbox_, nullptr)->cbHandler->Reset();
}

void PvPClient::Fire() {
    // The local copy keeps the inbox alive if a handler disconnects or destroys this object; no
    // member is used after the handlers run.
    const std::shared_ptr<Inbox> inbox = inbox_;
    if (inbox && (inbox->connected || inbox->lost)) inbox->cbHandler->Fire();
}

bool PvPClient::connected() const {
    return inbox_ && inbox_->connected;
}

bool PvPClient::SendCommand(const char* operation, const char* letter,
                            std::initializer_list<Json::Member> fields) {
    // connected() also ensures that routeSocketClient_ is set, since Connect and Disconnect handle
    // it together with inbox_.
    if (!connected() || !GameManager::pvpSys().IsPvpStarted()) {
        DebugManager::LogWarning(fmt::format("PvPClient::{}: Ignore command.", operation));
        return false;
    }
    // A stick at (0.5, -1) gives c "j", the uid, x 0.5 and y -1. Fields are set afterwards, so
    // they must not be named "c" or "uid".
    Json command = Json::Object({{"c", letter}, {"uid", uid_}});
    for (const auto& [name, value] : fields) command.Set(name, value);
    try {
        routeSocketClient_->notify("pvp.pvpHandler.onCommand", command);
        return true;
    } catch (const ProtocolError& error) {
        DebugManager::LogError(
            fmt::format("PvPClient::{}: The command was not sent. {}", operation, error.what()));
        return false;
    }
}

void PvPClient::NotifyOpenCurHeroAutoAICommand(int openFlag) {
    // __func__ has to be written in each caller, so that the log names the command and not
    // SendCommand. The flag goes out as text.
    SendCommand(__func__, "o", {{"f", std::to_string(openFlag)}});
}

void PvPClient::NotifyJoyTransformCommand(engine::Vec3 position, engine::Quat rotation) {
    SendCommand(__func__, "p",
                {{"px", position.x},
                 {"py", position.y},
                 {"pz", position.z},
                 {"rx", rotation.x},
                 {"ry", rotation.y},
                 {"rz", rotation.z},
                 {"rw", rotation.w}});
}

void PvPClient::NotifyJoyStickCommand(engine::Vec2 vector) {
    SendCommand(__func__, "j", {{"x", vector.x}, {"y", vector.y}});
}

void PvPClient::NotifySkillCommand(const std::string& skillName, bool bNextSkill) {
    SendCommand(__func__, "s", {{"b", skillName}, {"n", bNextSkill ? 1 : 0}});
}

void PvPClient::NotifyAnimHitEvent() {
    SendCommand(__func__, "h");
}

void PvPClient::NotifyAnimEndEvent() {
    SendCommand(__func__, "e");
}

void PvPClient::NotifySpiritCommand(const std::string& spiritName) {
    // Logs only a command that was handed to the connection.
    if (!SendCommand(__func__, "t", {{"s", spiritName}})) return;
    DebugManager::Log(fmt::format("________________NotifySpiritCommand: {} step: {}", uid_,
                                  GameManager::pvpSys().localStep));
}

void PvPClient::NotifySyncCheck(int step, const std::string& str) {
    SendCommand(__func__, "c", {{"i", step}, {"s", str}});
}

}  // namespace Tavrin
