// The connection's life: gate, connector, log-in, pushes, loss and reconnect.
#include "net/game/GameClient.h"

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/pvp/SystemPvP.h"
#include "core/DebugManager.h"
#include "core/LocalTimeBehaviour.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "net/Replies.h"
#include "net/game/ReplyStep.h"
#include "net/login/SystemLogin.h"
#include "net/route/RouteSocketClient.h"
#include "net/tcp/NetThreads.h"
#include "player/model/PlayerLocal.h"
#include "systems/economy/SystemDivine.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/profile/SystemSync.h"
#include "systems/social/SystemChat.h"
#include "systems/social/SystemMail.h"
#include "systems/social/SystemNews.h"
#include "systems/social/SystemOnline.h"

namespace Tavrin {
namespace {

using base::Json;

constexpr const char* kEntryRoute = "connector.entryHandler.entry";
constexpr const char* kEntryAreaRoute = "connector.entryHandler.entryArea";
constexpr int kCodeLoginForbidden = 502;

std::shared_ptr<GameClient>& SharedClient() {
    return base::FirstUse<std::shared_ptr<GameClient>>();
}

// A handler that does nothing once the client is gone, and keeps it alive while it runs.
template <class Call>
RouteSocketClient::Handler WhileAlive(GameClient* client, Call call) {
    return [weak = client->weak_from_this(), call = std::move(call)](const Json& object) {
        if (const auto self = weak.lock()) std::invoke(call, *self, object);
    };
}

Json AreaRequest(int levelId) {
    return Json::Object({{"areaId", GameManager::LocalPlayer().AreaID()},
                         {"levelId", levelId},
                         {"accessToken", GameManager::LoginSys().AccessToken()},
                         {"platform", Utility::GetPlatform()}});
}

void SetServerClock(const Json& reply) {
    LocalTimeBehaviour::GetInstance().SetTime(static_cast<std::int16_t>(reply["offsetHour"].AsInt()),
                                              base::ParseUInt64(reply["time"].Text()).value_or(0));
}

void OnEnterTown(const Json& /*reply*/) {
    GameManager::LevelSys().Reset();
    if (LevelComponentBase* component = LevelComponentBase::ActiveComponent()) component->Reset();
    GameManager::EnergySys().StartBackgroundJob();
    GameManager::LevelSys().StartBackgroundJob();
    GameManager::SyncSys().StartBackgroundJob();
    GameManager::MailSys().GetMail();
    Messenger::Broadcast(Messenger::eEvent::firstEnterTown);
}

void LogLoss(base::DateTime lastHeartbeat) {
    std::string text = "GameClient::OnDisconnect. Time is " + NetThreads::Now().ToString("HH:mm:ss") + ".";
    if (lastHeartbeat != base::DateTime::MinValue()) text += " Last heartbeat is " + lastHeartbeat.ToString();
    DebugManager::LogError(text);
}

}  // namespace

GameClient::GameClient() : cbHandler_(std::make_shared<RouteSocketCallback>()) {}

GameClient& GameClient::GetInstance() {
    if (!SharedClient()) SharedClient() = std::make_shared<GameClient>();
    return *SharedClient();
}

void GameClient::Initialize(const std::string& uid, const std::string& ip, int port,
                            const std::string& token) {
    if (!RouteSocketClient::IsUsableAddress(ip, port)) {
        DebugManager::LogError(fmt::format("GameClient::Initialize: Bad ip or port: {}:{}", ip, port));
        return;
    }
    serverHost_ = ip;
    serverPort_ = port;
    sessionStr_ = token;
    userId_ = uid;
    handshakeObj_ = RouteSocketClient::ClientProof();
}

std::shared_ptr<RouteSocketClient> GameClient::Connection() const {
    const std::lock_guard lock(mutex_);
    return pc_;
}

void GameClient::Fire() {
    // A handler may drop this client, or give it another queue.
    const auto self = shared_from_this();
    const std::shared_ptr<RouteSocketCallback> queue = cbHandler_;
    queue->Fire();
}

bool GameClient::QueryConnectorAddr() {
    const auto gate = std::make_shared<RouteSocketClient>(serverHost_, serverPort_);
    gate->on(RouteSocketClient::kDisconnectEvent,
             [](const Json&) { DebugManager::Log("GameClient::OnGateDisconnect"); });
    std::unique_lock lock(mutex_);
    pc_ = gate;
    lock.unlock();

    const auto onReply = WhileAlive(this, [entry = PrepareEntry()](GameClient& self, const Json& reply) {
        self.OnQueryConnectorAddr(reply, entry);
    });
    // The gate keeps its handlers, so they cannot outlive it.
    return gate->connect(handshakeObj_, [&gate = *gate, token = sessionStr_, onReply](const Json& user) {
        DebugManager::Log("GameClient::QueryConnectorAddr: Data is " + TextForLog(user));
        gate.request("gate.gateHandler.queryEntry", Json::Object({{"token", token}}), onReply);
    });
}

GameClient::Entry GameClient::PrepareEntry() {
    const ReplyStep login{{"OnLoginGame", WhileAlive(this, &GameClient::OnLoginGame)}, true};
    return {.step = "OnQueryConnectorAddr",
            .handshake = handshakeObj_,
            .request = Json::Object({{"token", sessionStr_},
                                     {"platform", Utility::GetPlatform()},
                                     {"loginType", GameManager::LoginSys().LoginType()}}),
            .queue = cbHandler_,
            .onReply = login.Into(cbHandler_)};
}

// On the gate's socket thread.
void GameClient::OnQueryConnectorAddr(const Json& reply, const Entry& entry) {
    if (CodeOf(reply) != kCodeOk) return;
    std::unique_lock lock(mutex_);
    const std::shared_ptr<RouteSocketClient> gate = pc_;
    if (!gate) return;
    gameSrvHost_ = reply["host"].AsString();
    gameSrvPort_ = reply["port"].AsInt();
    lock.unlock();

    gate->disconnect();
    entry.queue->Add(UICallbackEvent::Get({"SetServerClock", SetServerClock}, reply, false));
    EnterConnector(entry);
}

bool GameClient::EnterConnector(const Entry& entry) {
    std::unique_lock lock(mutex_);
    const std::string host = gameSrvHost_;
    const int port = gameSrvPort_;
    const std::shared_ptr<RouteSocketClient> previous = pc_;
    lock.unlock();

    const auto connector = std::make_shared<RouteSocketClient>(host, port);
    lock.lock();
    if (pc_ != previous) return false;  // The player gave up, or began again, while it was connecting.
    pc_ = connector;
    lock.unlock();

    entry.queue->SetClient(connector);
    if (entry.onFailure)
        connector->on(RouteSocketClient::kDisconnectEvent, [entry](const Json&) { entry.onFailure(); });
    const auto onAccepted = [&connector = *connector, entry, host, port](GameClient& self, const Json&) {
        DebugManager::Log(fmt::format("GameClient::{}:Connect to connector {}:{}.", entry.step, host, port));
        self.WatchForLoss(connector, entry.queue);
        connector.request(kEntryRoute, entry.request, entry.onReply);
    };
    return connector->connect(entry.handshake, WhileAlive(this, onAccepted), entry.onFailure);
}

void GameClient::WatchForLoss(RouteSocketClient& connector, std::shared_ptr<RouteSocketCallback> queue) {
    const auto tellLogin = WhileAlive(this, [](GameClient& self, const Json& reason) {
        // A log-in reply that was queued ahead of the loss has set the state again.
        self.clientState_ = eClientState::eCS_Disconnected;
        GameManager::LoginSys().OnDisconnect(reason);
    });
    const auto onLoss = [&connector, queue, tellLogin](GameClient& self, const Json&) {
        self.clientState_ = eClientState::eCS_Disconnected;
        LogLoss(connector.getLastHeartbeatTime());
        queue->Add(UICallbackEvent::Get({"OnDisconnect", tellLogin}, Json::Object({{"reason", -1}}), true));
    };
    connector.on(RouteSocketClient::kDisconnectEvent, WhileAlive(this, onLoss));
}

void GameClient::ReqLoginGame() {
    const Entry entry = PrepareEntry();
    if (const auto connection = Connection()) connection->request(kEntryRoute, entry.request, entry.onReply);
}

void GameClient::OnLoginGame(const Json& reply) {
    const std::string report = "GameClient::OnLoginGame: " + TextForLog(reply);
    if (CodeOf(reply) == kCodeOk) {
        BecomeLoggedIn();
        DebugManager::Log(report);
    } else if (CodeOf(reply) == kCodeLoginForbidden) {
        const auto end =
            engine::Clock::ToLocal(base::DateTime::FromUnixMilliseconds(reply["time"].AsInt64()));
        banNotice_ = base::Format(LocalizationInfo::getText("UI.UIPanel_Login.LoginForbid"),
                                  end.ToString("yyyy-MM-dd HH:mm:ss"));
    } else {
        DebugManager::LogError(report);
    }
}

// The town's pushes ("onEnterTown", "onStatusUpdateInTown", "onLeaveTown") concern no system.
void GameClient::BecomeLoggedIn() {
    const std::shared_ptr<RouteSocketClient> connection = Connection();
    if (!connection) return;
    clientState_ = eClientState::eCS_Logined;
    if (std::exchange(pushesFrom_, connection).lock() == connection) return;

    constexpr std::string_view kPush = ": json is ";
    const std::pair<const char*, ReplyStep> pushes[] = {
        {"onChat", Always<&SystemChat::OnReceivedChatMsg>()},
        {"onNewMail", Always<&SystemMail::AddNewMail>().LoggedAs("OnNewMail", kPush)},
        {"onNewMessage", Always<&SystemNews::AddNewMessage>()},
        {"onUserDataUpdate", Always<&PlayerLocal::OnUserDataUpdate>()},
        {"onPvPPair", Always<&SystemPvP::OnPvPPair>().LoggedAs("OnPvPPair", kPush)},
        {"onKick", Always<&SystemLevel::OnKick>().LoggedAs("OnKick", kPush)},
        {"onDivineMessage", Always<&SystemDivine::OnDivineMessage>()},
        {"onUpdateStatusFailedInTown",
         Always<&SystemOnline::OnUpdateFailed>().LoggedAs("OnUpdateStatusFailedInTown", kPush)},
        {"onScrollingMessage",
         Always<&SystemOnline::OnScrollingMessage>().LoggedAs("OnScrollingMessage", kPush)},
        {"onSyncMessage", Always<&SystemSync::OnSyncMessage>()},
        {"onMute", Always<&SystemChat::OnMute>().LoggedAs("OnMute", kPush)},
    };
    for (const auto& [route, step] : pushes) connection->on(route, step.Into(cbHandler_));
}

bool GameClient::ReqEnterTown() {
    const ReplyStep step{{"OnEnterTown", OnEnterTown}};
    return !IsDisconnected() && Send(kEntryAreaRoute, AreaRequest(0), step.LoggedAs("OnEnterTown", ": "));
}

bool GameClient::ReqReconnect() {
    if (!IsDisconnected()) {
        DebugManager::Log("GameClient::ReqReconnect: state is not eCS_Disconnected.");
        return false;
    }
    if (const std::lock_guard lock(mutex_); gameSrvHost_.empty() || gameSrvPort_ == 0) {
        DebugManager::Log("GameClient::ReqReconnect: Host and port are not correct.");
        return false;
    }
    if (const auto old = Connection()) old->disconnect();
    cbHandler_ = std::make_shared<RouteSocketCallback>();

    Entry entry = PrepareEntry();
    entry.step = "ReqReconnect";
    entry.onFailure = [queue = cbHandler_] {
        const auto tellLogin = [](const Json&) { GameManager::LoginSys().ReconnectFailed(); };
        queue->Add(UICallbackEvent::Get({"ReconnectFailed", tellLogin}, {}, true));
    };
    const ReplyStep resume{
        {"ReconnectOnLoginGameResult", WhileAlive(this, &GameClient::ReconnectOnLoginGameResult)}};
    entry.onReply = [resume = resume.Into(cbHandler_), onFailure = entry.onFailure](const Json& reply) {
        if (CodeOf(reply) != kCodeOk) onFailure();
        resume(reply);
    };
    return EnterConnector(entry);
}

void GameClient::ReconnectOnLoginGameResult(const Json& reply) {
    DebugManager::Log("GameClient::ReconnectOnLoginGameResult: " + TextForLog(reply));
    GameManager::LoginSys().Reconnected();
    BecomeLoggedIn();
    Send(kEntryAreaRoute, AreaRequest(GameManager::LevelSys().ReconnectLevelId()).Set("reconnect", 1),
         Always<&SystemLevel::OnReconnected>());
}

void GameClient::Disconnect() {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<RouteSocketClient> connection = std::exchange(pc_, nullptr);
    lock.unlock();
    if (!connection) return;

    const auto self = shared_from_this();
    DebugManager::LogWarning("GameClient::Disconnect: Disconnected. Stack is " + engine::StackText());
    connection->disconnect();
    clientState_ = eClientState::eCS_Disconnected;
    handshakeObj_ = {};
    if (SharedClient() == self) SharedClient().reset();
}

// False, with a logged error, for a message that the connection cannot carry.
bool GameClient::Sent(const char* route, const std::function<void()>& send) {
    try {
        send();
        return true;
    } catch (const ProtocolError& error) {
        DebugManager::LogError(fmt::format("GameClient: {} was not sent. {}", route, error.what()));
        return false;
    }
}

bool GameClient::Send(const char* route, const Json& request, const ReplyStep& step) {
    const std::shared_ptr<RouteSocketClient> connection = Connection();
    if (IsDisconnected() || !connection) return false;
    return Sent(route, [&] { connection->request(route, request, step.Into(cbHandler_)); });
}

bool GameClient::Request(const char* route, Fields fields, const ReplyStep& step) {
    return Send(route, Json::Object(fields), step);
}

bool GameClient::Notify(const char* route, const Json& message) {
    const std::shared_ptr<RouteSocketClient> connection = Connection();
    if (IsDisconnected() || !connection) return false;
    return Sent(route, [&] { connection->notify(route, message); });
}

}  // namespace Tavrin
