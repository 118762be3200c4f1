/*
 * Runs the route protocol over one TCP connection. The constructor connects, connect() starts
 * reading and sends the handshake, and the server's reply installs the codec and moves the state
 * to working, before which no request or notify leaves. Received bytes pass from Receive through
 * the package reader to Dispatch, and data packages go on to Deliver, which finds the waiting
 * request or the handlers of a push. The head of reqList_ is the one request in flight. A lost
 * connection and a silent server both end in disconnect().
 */
#include "net/route/RouteSocketClient.h"

#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "net/Replies.h"
#include "net/tcp/NetThreads.h"

namespace Tavrin {
namespace {

using base::Json;
using namespace std::chrono_literals;

constexpr int kLastSystemPort = 1024;
constexpr int kConnectAttempts = 3;
constexpr auto kConnectTimeout = 5000ms;
constexpr auto kPauseBetweenAttempts = 2000ms;
constexpr const char* kHandshakeVersion = "0.3.0";
constexpr const char* kHandshakeType = "ltfl-socket";
// Keeps the interval in milliseconds within an int: 2147483 seconds give 2147483000.
constexpr int kLongestHeartbeatSeconds = std::numeric_limits<int>::max() / 1000;
// A shorter heartbeat from the server keeps no watch at all.
constexpr auto kShortestHeartbeat = 1000ms;

void WarnCalled(std::string_view step) {
    DebugManager::LogWarning(
        fmt::format("RouteSocketClient::{}: Called. Stack is {}", step, engine::StackText()));
}

Json ObjectOrEmpty(const Json& node) {
    return node.IsObject() ? node : Json::Object();
}

std::chrono::milliseconds HeartbeatInterval(const Json& sys) {
    const double seconds = sys["heartbeat"].AsDouble();
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds <= kLongestHeartbeatSeconds)) throw ProtocolError("The heartbeat is too long.");
    // 2.5 seconds become 2500 ms. A negative number becomes 0, with which StartWatchdog does
    // nothing.
    return std::chrono::milliseconds(std::max(0, base::TruncateToInt(seconds * 1000)));
}

}  // namespace

bool RouteSocketClient::IsUsableAddress(const std::string& host, int port) {
    // Port 1024 itself is refused, so 1025 is the lowest that passes.
    return !host.empty() && port > kLastSystemPort;
}

Json RouteSocketClient::ClientProof() {
    return Json::Object({{"magic", engine::Settings::Get("handshakeSecret")}});
}

RouteSocketClient::RouteSocketClient(const std::string& host, int port) {
    using Outcome = TcpConnection::Attempt::Outcome;
    TcpConnection::Attempt attempt;
    int attemptsLeft = kConnectAttempts;
    // Only a time-out is tried again. The counter is tested before the pause, so no pause follows
    // the last attempt: three attempts of 5 s and two pauses of 2 s can block the caller for about
    // 19 s.
    do {
        attempt = socket_->Connect(host, port, TcpConnection::Family::IPv4, TcpConnection::NameLookup::No,
                                   kConnectTimeout);
    } while (attempt.outcome == Outcome::TimedOut && --attemptsLeft > 0 &&
             socket_->Sleep(kPauseBetweenAttempts));

    if (attempt.outcome != Outcome::Connected)
        DebugManager::LogWarning("RouteSocketClient::initClient: unable to connect to server: " +
                                 attempt.error);
}

// Succeeds at most once per object, because nothing sets the state back to start.
bool RouteSocketClient::connect(const Json& user, Handler onAccepted, std::function<void()> onRefused) {
    const std::lock_guard lock(mutex_);
    if (state_ != ProtocolState::start || !socket_->IsConnected()) return false;
    onAccepted_ = std::move(onAccepted);
    onRefused_ = std::move(onRefused);
    state_ = ProtocolState::handshaking;

    // The callbacks hold the client weakly, so that reading does not keep it alive, and lock it
    // for the length of each call. weak_from_this gives an empty pointer inside a constructor, so
    // reading could not be started there.
    socket_->StartReading(
        [weak = weak_from_this()](std::string_view bytes) {
            const auto self = weak.lock();
            return self && self->Receive(bytes);
        },
        [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->OnConnectionLost();
        });

    const Json sys = Json::Object({{"version", kHandshakeVersion}, {"type", kHandshakeType}});
    const Json handshake = Json::Object({{"sys", sys}, {"user", ObjectOrEmpty(user)}});
    socket_->Send(Package{PackageType::PKG_HANDSHAKE, handshake.ToString()}.Encode());
    return true;
}

void RouteSocketClient::request(const std::string& route, Handler callback) {
    request(route, Json::Object(), std::move(callback));
}

void RouteSocketClient::request(const std::string& route, const Json& msg, Handler callback) {
    const std::lock_guard lock(mutex_);
    // The message is encoded now, not when it leaves, so a request made before the handshake is
    // done carries its route as text. Encoding also comes before any change to the list or the id,
    // which a throw therefore leaves as they were.
    const Package package{PackageType::PKG_DATA,
                          codec_.Encode({MessageType::MSG_REQUEST, reqId_, route, ObjectOrEmpty(msg)})};
    reqList_.push_back({reqId_, route, package.Encode(), msg[kEchoedKey].Clone(), std::move(callback)});
    // When the counter wraps, 0 is skipped: 4294967295 is followed by 1.
    if (++reqId_ == 0) reqId_ = 1;
    // A longer list has a head that is still waiting or in flight, so only a lone request tries to
    // leave. continueReq locks the mutex again, which needs it to be recursive.
    if (reqList_.size() == 1) continueReq();
}

void RouteSocketClient::continueReq() {
    const std::lock_guard lock(mutex_);
    if (state_ != ProtocolState::working || reqList_.empty()) return;
    // The mark is set as the package is sent, so further calls do not send the same request twice.
    if (!std::exchange(reqList_.front().sent, true)) socket_->Send(reqList_.front().package);
}

void RouteSocketClient::notify(const std::string& route, const Json& msg) {
    const std::lock_guard lock(mutex_);
    // Unlike a request, a notify made too early is dropped and not queued.
    if (state_ != ProtocolState::working) return;
    const std::string message = codec_.Encode({MessageType::MSG_NOTIFY, 0, route, ObjectOrEmpty(msg)});
    socket_->Send(Package{PackageType::PKG_DATA, message}.Encode());
}

void RouteSocketClient::on(const std::string& eventName, Handler handler) {
    const std::lock_guard lock(mutex_);
    events_[eventName].push_back(std::move(handler));
}

bool RouteSocketClient::isConnected() const {
    std::unique_lock lock(mutex_);
    if (!disposed_ && socket_->IsConnected()) return true;
    const std::string reason = disposed_ ? "Disposed." : "Disconnected.";
    lock.unlock();
    DebugManager::LogWarning("RouteSocketClient::isConnected: " + reason);
    return false;
}

// May be called by the owner, the reading thread and the watchdog at once; disposed_ lets only the
// first go on. The lock in the `if` ends with that statement, so it is free again before handlers
// run. shared_from_this needs a living owner, so the destructor cannot call this.
void RouteSocketClient::disconnect() {
    const auto self = shared_from_this();  // A handler may drop its owner's hold.
    WarnCalled("disconnect");
    if (const std::lock_guard lock(mutex_); std::exchange(disposed_, true)) return;
    CloseProtocol();
    socket_->Close();
    Raise(kDisconnectEvent, Json());
}

base::DateTime RouteSocketClient::getLastHeartbeatTime() const {
    const std::lock_guard lock(mutex_);
    return watchdog_.lastTime;
}

ProtocolState RouteSocketClient::State() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void RouteSocketClient::CloseProtocol() {
    const std::lock_guard lock(mutex_);
    state_ = ProtocolState::closed;
}

// Whether to go on reading.
bool RouteSocketClient::Receive(std::string_view bytes) {
    // One piece of input may hold several packages, or only part of one, which the reader keeps
    // for the next call.
    while (const std::optional<Package> package = reader_.Take(bytes)) {
        // The state is read again after each package, since a kick or a handler that disconnects
        // closes the protocol while Dispatch still returns true.
        if (Dispatch(*package) && State() != ProtocolState::closed) continue;
        reader_.Close();
        return false;
    }
    return true;
}

void RouteSocketClient::OnConnectionLost() {
    DebugManager::LogWarning("RouteSocketClient::receive: Called.");
    WarnCalled("connectionLost");
    disconnect();
}

// False after a refused handshake.
bool RouteSocketClient::Dispatch(const Package& package) {
    const ProtocolState state = State();
    switch (package.type) {
        case PackageType::PKG_HANDSHAKE:
            // A handshake that comes in another state is ignored, and reading goes on.
            return state != ProtocolState::handshaking || FinishHandshake(package.body);
        case PackageType::PKG_HEARTBEAT:
        case PackageType::PKG_DATA:
            if (state != ProtocolState::working) break;
            // Data proves the server alive as well as a heartbeat does. The reset comes first, so
            // the time a handler takes is not left out of the silence.
            ResetWatchdog();
            if (package.type == PackageType::PKG_DATA) Deliver(package.body);
            break;
        case PackageType::PKG_KICK: CloseProtocol(); break;
        case PackageType::PKG_HANDSHAKE_ACK: break;
    }
    return true;
}

bool RouteSocketClient::FinishHandshake(const std::string& body) {
    const Json reply = Json::Parse(body);
    if (!AcceptHandshake(reply)) {
        if (onRefused_) onRefused_();
        return false;
    }
    // By now the state is working and the lock is released, so the handler may make requests at
    // once.
    if (onAccepted_) engine::Guard([&] { onAccepted_(ObjectOrEmpty(reply["user"])); });
    return true;
}

bool RouteSocketClient::AcceptHandshake(const Json& reply) {
    const Json sys = reply["sys"];
    try {
        if (CodeOf(reply) != kCodeOk || !sys.IsObject()) throw ProtocolError("The server did not accept it.");
        const std::lock_guard lock(mutex_);
        // The state is checked again under the lock, because another thread may have disconnected
        // since Dispatch looked.
        if (state_ != ProtocolState::handshaking) return false;
        codec_ = MessageCodec(sys["dict"], sys["protos"]);
        // The interval is checked before the acknowledgement is sent, so a bad one refuses the
        // handshake. The watchdog's thread sleeps first and then needs the lock held here, so it
        // does not see the state before working.
        StartWatchdog(HeartbeatInterval(sys));
        socket_->Send(Package{PackageType::PKG_HANDSHAKE_ACK, {}}.Encode());
        // Set after the acknowledgement is handed to the socket and under the same lock, so no
        // request from another thread can go ahead of it.
        state_ = ProtocolState::working;
        return true;
    } catch (const ProtocolError&) {
        DebugManager::LogError("Handshake refused or malformed.");
        return false;
    }
}

void RouteSocketClient::Deliver(const std::string& body) {
    // A message that cannot be decoded is dropped alone; the connection stays. Requests and
    // notifies from the server match neither case at the end and are ignored.
    RouteMessage message;
    try {
        // Only this thread changes the codec.
        message = codec_.Decode(body, [this](std::uint32_t id) { return RouteOfRequest(id); });
    } catch (const ProtocolError& error) {
        DebugManager::LogError(fmt::format("RouteSocketClient: Dropped a message. {}", error.what()));
        return;
    }
    if (message.type == MessageType::MSG_RESPONSE) DeliverResponse(message.id, message.body);
    if (message.type == MessageType::MSG_PUSH) Raise(message.route, message.body);
}

// Empty unless the request is the one in flight.
std::string RouteSocketClient::RouteOfRequest(std::uint32_t id) const {
    const std::lock_guard lock(mutex_);
    const bool inFlight = !reqList_.empty() && reqList_.front().sent && reqList_.front().reqId == id;
    return inFlight ? reqList_.front().route : std::string();
}

// The request stays at the head of the list while its handler runs, so one made meanwhile has to wait.
void RouteSocketClient::DeliverResponse(std::uint32_t id, Json response) {
    std::unique_lock lock(mutex_);
    if (reqList_.empty() || !reqList_.front().sent || reqList_.front().reqId != id) return;
    // The reference stays good without the lock: a list does not move its elements when others are
    // added, and only this method removes them.
    const ClientReq& answered = reqList_.front();
    lock.unlock();

    if (answered.echoedKey) response.Set(kEchoedKey, answered.echoedKey);
    if (answered.callback) engine::Guard([&] { answered.callback(response); });

    lock.lock();
    // Nothing is sent here. A request made in the handler found two in the list and did not leave,
    // and a continueReq made there found the head already sent, so another continueReq has to
    // follow.
    reqList_.pop_front();
}

void RouteSocketClient::Raise(const std::string& eventName, const Json& object) {
    std::unique_lock lock(mutex_);
    const auto found = events_.find(eventName);
    if (found == events_.end()) return;
    // A copy, because a handler may call on() and so change the vector. One added meanwhile first
    // runs at the next event.
    const std::vector<Handler> handlers = found->second;
    lock.unlock();
    for (const Handler& handler : handlers) engine::Guard([&] { handler(object); });
}

void RouteSocketClient::StartWatchdog(std::chrono::milliseconds interval) {
    // The interval then stays 0, which also makes ResetWatchdog do nothing.
    if (interval < kShortestHeartbeat) return;
    watchdog_.interval = interval;
    ResetWatchdog();
    // The thread owns the socket but holds the client only weakly, so a sleeping watchdog does not
    // delay the client's end.
    NetThreads::Start([weak = weak_from_this(), socket = socket_, interval] {
        while (socket->Sleep(interval)) {
            const auto self = weak.lock();
            if (!self || !self->TickWatchdog()) return;
        }
    });
}

void RouteSocketClient::ResetWatchdog() {
    const std::lock_guard lock(mutex_);
    if (watchdog_.interval == 0ms) return;
    watchdog_ = {watchdog_.interval, 0ms, std::chrono::steady_clock::now(), NetThreads::Now()};
}

// Each tick adds the whole silence so far, so the third one after the last package gives up.
bool RouteSocketClient::TickWatchdog() {
    std::unique_lock lock(mutex_);
    if (state_ != ProtocolState::working) return false;
    // With an interval of 10 s and the last package at 0, the tick at 10 s brings the sum to 10,
    // the one at 20 s to 30, and the one at 30 s finds 30 > 20 and disconnects.
    if (watchdog_.timeout > 2 * watchdog_.interval) {
        // disconnect() runs handlers, which must not happen under the lock.
        lock.unlock();
        WarnCalled("heartbeat");
        disconnect();
        return false;
    }
    watchdog_.timeout +=
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - watchdog_.lastReset);
    socket_->Send(Package{PackageType::PKG_HEARTBEAT, {}}.Encode());
    return true;
}

}  // namespace Tavrin
