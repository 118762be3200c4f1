#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "net/route/RouteCodec.h"
#include "net/tcp/TcpConnection.h"

namespace Tavrin {

enum class ProtocolState { start = 1, handshaking, working, closed };

// One connection of the route protocol: requests with their replies, notifies, pushes and a heartbeat.
// Make it with make_shared. Any thread may call. Handlers run on the socket's threads, so they may do little
// more than queue work for the main thread (RouteSocketCallback).
class RouteSocketClient : public std::enable_shared_from_this<RouteSocketClient> {
public:
    using Handler = std::function<void(const base::Json&)>;

    static constexpr const char* kDisconnectEvent = "disconnect";
    // A request's member of this name comes back in its reply.
    static constexpr const char* kEchoedKey = "__key__";

    // Whether the game would talk to a server there: it needs a host, and a port above the system's.
    static bool IsUsableAddress(const std::string& host, int port);
    // The user object with which the game's clients prove themselves: the setting "handshakeSecret".
    static base::Json ClientProof();

    // Blocks until it is connected or has logged why not. The host must be an IPv4 address.
    RouteSocketClient(const std::string& host, int port);
    // Closes the socket without raising anything.
    ~RouteSocketClient() { socket_->Close(); }

    // Begins the handshake; `onAccepted` gets the server's user object. False without a connection.
    bool connect(const base::Json& user = {}, Handler onAccepted = {}, std::function<void()> onRefused = {});

    // One request is in flight at a time; one that had to wait leaves at a later continueReq.
    // These throw ProtocolError, and queue nothing, when the route or the body is too long, or the body does
    // not fit the route's message description.
    void request(const std::string& route, const base::Json& msg, Handler callback);
    void request(const std::string& route, Handler callback);
    void notify(const std::string& route, const base::Json& msg);
    void continueReq();

    // For a push route, or kDisconnectEvent.
    void on(const std::string& eventName, Handler handler);

    bool isConnected() const;
    // The first call closes the socket and raises kDisconnectEvent.
    void disconnect();
    // The minimum date when the server asked for no heartbeat.
    base::DateTime getLastHeartbeatTime() const;

private:
    struct ClientReq {
        std::uint32_t reqId = 0;
        std::string route;
        std::string package;
        base::Json echoedKey;
        Handler callback;
        bool sent = false;
    };

    struct Watchdog {
        std::chrono::milliseconds interval{0};
        std::chrono::milliseconds timeout{0};
        std::chrono::steady_clock::time_point lastReset;
        base::DateTime lastTime;
    };

    ProtocolState State() const;
    bool Receive(std::string_view bytes);
    void OnConnectionLost();
    bool Dispatch(const Package& package);
    bool FinishHandshake(const std::string& body);
    bool AcceptHandshake(const base::Json& reply);
    void Deliver(const std::string& body);
    std::string RouteOfRequest(std::uint32_t id) const;
    void DeliverResponse(std::uint32_t id, base::Json response);
    void Raise(const std::string& eventName, const base::Json& object);
    void CloseProtocol();

    void StartWatchdog(std::chrono::milliseconds interval);
    void ResetWatchdog();
    bool TickWatchdog();

    const std::shared_ptr<TcpConnection> socket_ = std::make_shared<TcpConnection>();
    PackageReader reader_;  // The reading thread's alone.

    // Guards everything below. It is never held while a handler runs.
    mutable std::recursive_mutex mutex_;
    ProtocolState state_ = ProtocolState::start;
    bool disposed_ = false;
    Handler onAccepted_;
    std::function<void()> onRefused_;
    MessageCodec codec_;
    std::map<std::string, std::vector<Handler>> events_;
    std::uint32_t reqId_ = 1;
    std::list<ClientReq> reqList_;
    Watchdog watchdog_;
};

}  // namespace Tavrin
