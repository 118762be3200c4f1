#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "net/rpc/WorldPack.h"

namespace Tavrin {
class TcpConnection;
}

namespace Tavrin::Net {

// Takes a socket's packets, on the main thread.
class Handler {
public:
    virtual void onPacket(Packet::WorldPack& pack) = 0;

protected:
    ~Handler() = default;
};

// A connection of the binary protocol, which frames each packet with a 16-bit size and a 32-bit opcode. It
// connects and reads on other threads and queues the packets until update. Make it with make_shared.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket();
    Socket(std::string address, int port);
    ~Socket() { Destory(); }

    // Without one, packets are dropped.
    void setHandler(Handler* handler);

    // Tries IPv4 and then IPv6 in the background; when both fail the handler gets SMSG_CONNECT_FAILED.
    // A connected socket ignores this.
    void TryToConnect(const std::string& ip, int port, int timeoutMSec);
    // Blocks, and reports a failure only to the log.
    void Connect(const std::string& ip, int port);
    void ReConnect();
    bool connected() const;
    bool connecting() const;
    bool IsLoopback() const {
        return address_.starts_with("127.") || address_ == "::1" || address_ == "localhost";
    }
    // Also ends an attempt. Queued packets stay queued.
    void Destory();
    void Disconnect() { Destory(); }

    // 0, or -1 when it did not go out.
    int OutPacket(const Packet::WorldPack& pack);
    // Hands the queued packets to the handler. When that throws, the rest wait for the next call.
    void update();

    // Only when the last one was answered.
    void SendPing();
    // The last round trip, in milliseconds.
    std::uint32_t latency() const;

private:
    using Connection = std::shared_ptr<TcpConnection>;

    Connection BeginAttempt(const std::string& ip, int port);
    void EndAttempt(const Connection& connection);
    bool Receive(std::string& unparsed, std::string_view bytes);
    void TakeFrames(std::string& unparsed);
    void OnReadFailed(const TcpConnection* connection);
    void Queue(Packet::WorldPack pack);
    void OnPong(Packet::WorldPack& pack);

    std::string address_ = "127.0.0.1";
    int port_ = 8093;
    int timeoutMSec_ = 5000;

    // Guards everything below. It is not held while the handler runs, which may close this socket.
    mutable std::recursive_mutex mutex_;
    Connection tcpClient_;
    bool connecting_ = false;
    Handler* packHandler_ = nullptr;
    std::deque<Packet::WorldPack> events_;
    std::uint32_t ping_ = 0;
    std::uint32_t lastPing_ = 0;
    std::uint32_t latency_ = 0;
    bool pinAck_ = true;
};

}  // namespace Tavrin::Net
