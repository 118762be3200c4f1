#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "support/PeerProcess.h"

namespace Tavrin::test {

inline constexpr const char* kLoopback = "127.0.0.1";

// Waits in real time, calling `meanwhile` between looks. False when the condition never came to hold.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              const std::function<void()>& meanwhile = {});

// A server built on tests/peers/socket_peer.py.
class SocketPeer : public PeerProcess {
public:
    using PeerProcess::PeerProcess;

    int Port() const { return std::stoi(Address()); }
    // One object for each frame that came, oldest first.
    std::vector<base::Json> Received() { return Ask({"received"}).Items(); }
    int OpenConnections() { return Ask({"open_connections"}).AsInt(); }

    // These act on every open connection.
    void SendRaw(const std::string& hexadecimal) { Ask({"send_raw", hexadecimal}); }
    void SendOneByteAtATime() { Ask({"trickle"}); }
    void HangUp() { Ask({"hang_up"}); }
};

// tests/peers/route_server.py: gate, connector and PvP room. Bodies are JSON texts.
class RoutePeer : public SocketPeer {
public:
    // Its requests only tell the test that all before them has been served, and are not listed.
    static constexpr const char* kSyncRoute = "test.sync";

    RoutePeer() : SocketPeer("route_server.py", {}) {}

    // What the route is answered with from now on, in place of {"code": 200}.
    void Reply(const std::string& route, std::string_view body) { Ask({"set_reply", route, Parse(body)}); }
    // Requests of the route get no answer until Release gives the oldest one its own.
    void Withhold(const std::string& route) { Ask({"set_reply", route, nullptr}); }
    void Release(std::string_view body) { Ask({"release", Parse(body)}); }
    void Push(const std::string& route, std::string_view body) { Ask({"push", route, Parse(body)}); }
    void SetHandshake(std::string_view reply) { Ask({"set_handshake", Parse(reply)}); }

    // The requests and notifies so far, each as its route, a blank and its compact JSON.
    std::vector<std::string> Requests();
    // Those that came since the last call.
    std::vector<std::string> TakeRequests();

private:
    static base::Json Parse(std::string_view body);

    size_t taken_ = 0;
};

}  // namespace Tavrin::test
