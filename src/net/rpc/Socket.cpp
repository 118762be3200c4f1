/*
 * Exchanges WorldPack packets with a server over one TCP connection at a time. TryToConnect
 * attempts it on another thread and Connect on the caller's; EndAttempt then starts the reading.
 * Receive gathers bytes and TakeFrames cuts them into packets, which wait in events_ until
 * update() hands them to the handler on its caller's thread, while pongs are dealt with at once.
 * Methods that hold mutex_ call others that lock it, so it must be recursive. tcpClient_ names the
 * current connection, and callbacks of an earlier one are told apart by comparing with it.
 */
#include "net/rpc/Socket.h"

#include "engine/Log.h"
#include "engine/time/Random.h"
#include "net/tcp/NetThreads.h"
#include "net/tcp/TcpConnection.h"

namespace Tavrin::Net {
namespace {

using engine::Log;
using Packet::Opcodes;
using Packet::WorldPack;
using Outcome = TcpConnection::Attempt::Outcome;

// The size counts the opcode and the payload, but not itself.
constexpr size_t MESSAGEHEAD_SIZE_LENGTH = 2;
constexpr size_t MESSAGEHEAD_CODE_LENGTH = 4;
constexpr size_t kHeadLength = MESSAGEHEAD_SIZE_LENGTH + MESSAGEHEAD_CODE_LENGTH;
constexpr size_t kLongestIncomingFrame = TcpConnection::kReadBufferSize;
constexpr int kReconnectMilliseconds = 3000;
constexpr int kPingIds = 60000;
constexpr std::array kFamilies = {TcpConnection::Family::IPv4, TcpConnection::Family::IPv6};

std::uint32_t Milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The count wraps after about 49.7 days. Unsigned differences between two such times stay
    // right across one wrap.
    return static_cast<std::uint32_t>(std::chrono::floor<std::chrono::milliseconds>(now).count());
}

Outcome Attempt(TcpConnection& connection, const std::string& ip, int port, TcpConnection::Family family,
                int milliseconds) {
    const std::chrono::milliseconds timeout(milliseconds);
    // The timeout holds for one address family, so trying both can take twice as long.
    return connection.Connect(ip, port, family, TcpConnection::NameLookup::Yes, timeout).outcome;
}

}  // namespace

// A pong that comes before any ping is timed from the socket's making.
Socket::Socket() : lastPing_(Milliseconds()) {}

Socket::Socket(std::string address, int port)
    : address_(std::move(address)), port_(port), lastPing_(Milliseconds()) {}

void Socket::setHandler(Handler* handler) {
    const std::lock_guard lock(mutex_);
    packHandler_ = handler;
}

void Socket::TryToConnect(const std::string& ip, int port, int timeoutMSec) {
    // Kept for later calls of Connect, which has no timeout of its own to pass.
    timeoutMSec_ = timeoutMSec;
    const Connection connection = BeginAttempt(ip, port);
    if (!connection) return;
    NetThreads::Start([weak = weak_from_this(), connection, ip, port, timeoutMSec] {
        // Here any failure leads on to IPv6, whereas Connect goes on only after a time-out.
        for (const auto family : kFamilies) {
            if (Attempt(*connection, ip, port, family, timeoutMSec) == Outcome::Connected) break;
        }
        // The thread does not keep the socket alive. EndAttempt is called after a failure too,
        // since it is what reports one.
        if (const auto self = weak.lock()) self->EndAttempt(connection);
    });
}

void Socket::Connect(const std::string& ip, int port) {
    const Connection connection = BeginAttempt(ip, port);
    if (!connection) return Log::Info("Client already connected to the server");
    for (const auto family : kFamilies) {
        Log::Info("TyrToConnect:0");  // A new socket has no bytes waiting.
        if (Attempt(*connection, ip, port, family, timeoutMSec_) != Outcome::TimedOut) break;
    }
    if (connection->IsConnected()) return EndAttempt(connection);
    // A failure on this path is logged but queues no SMSG_CONNECT_FAILED, since EndAttempt is
    // passed over.
    Log::Info("Client can not connected to the server");
    Destory();
}

void Socket::ReConnect() {
    // Needed first, because BeginAttempt refuses while a connection stands.
    Destory();
    Log::Info("socket ------ ReConnect");
    TryToConnect(address_, port_, kReconnectMilliseconds);
}

// Null when there is a connection already. A new attempt takes the place of one under way.
Socket::Connection Socket::BeginAttempt(const std::string& ip, int port) {
    address_ = ip;
    port_ = port;
    const auto connection = std::make_shared<TcpConnection>();
    const std::lock_guard lock(mutex_);
    if (connected()) return nullptr;
    // Closes the connection of an attempt still under way. Its thread later finds another
    // connection in tcpClient_ and leaves EndAttempt without effect.
    Destory();
    connecting_ = true;
    // Stored before it is connected, so that Destory can close it during the attempt.
    return tcpClient_ = connection;
}

void Socket::EndAttempt(const Connection& connection) {
    const std::lock_guard lock(mutex_);
    if (tcpClient_ != connection) return;
    connecting_ = false;
    if (!connection->IsConnected()) {
        Log::Info("Connecting error and failed.");
        Queue(WorldPack(Opcodes::SMSG_CONNECT_FAILED, 0));
        return Destory();
    }

    Log::Info("Net::Socket connect to server is successful.");
    // The raw pointer serves only for comparison and is not followed. A shared one would let the
    // connection's own callbacks keep it alive.
    const auto onFailed = [weak = weak_from_this(), read = connection.get()] {
        if (const auto self = weak.lock()) self->OnReadFailed(read);
    };
    // The unparsed bytes live in the callback, so half a frame from one connection does not run
    // into the next.
    auto onBytes = [weak = weak_from_this(), onFailed,
                    unparsed = std::string()](std::string_view bytes) mutable {
        const auto self = weak.lock();
        if (self && self->Receive(unparsed, bytes)) return true;
        onFailed();
        return false;
    };
    connection->StartReading(std::move(onBytes), onFailed);
}

bool Socket::connected() const {
    const std::lock_guard lock(mutex_);
    return tcpClient_ && tcpClient_->IsConnected();
}

bool Socket::connecting() const {
    const std::lock_guard lock(mutex_);
    return connecting_;
}

void Socket::Destory() {
    const std::lock_guard lock(mutex_);
    // The exchange empties tcpClient_ first, so a repeated call finds nothing to close.
    if (const Connection connection = std::exchange(tcpClient_, nullptr)) connection->Close();
    connecting_ = false;
}

// False when the buffer is full and still holds no frame.
bool Socket::Receive(std::string& unparsed, std::string_view bytes) {
    while (!bytes.empty()) {
        // Takes no more than the buffer has room for. It is not full at this point, as a full one
        // ends the method below, so each round makes progress.
        const size_t count = std::min(bytes.size(), kLongestIncomingFrame - unparsed.size());
        unparsed += bytes.substr(0, count);
        bytes.remove_prefix(count);
        TakeFrames(unparsed);
        if (unparsed.size() == kLongestIncomingFrame) return false;
    }
    return true;
}

void Socket::TakeFrames(std::string& unparsed) {
    std::string_view rest = unparsed;
    while (rest.size() >= kHeadLength) {
        Packet::ByteBuffer head(rest.substr(0, kHeadLength), 0);
        const size_t size = head.R<std::uint16_t>();
        // Checked before the opcode's length is subtracted below, which would wrap for a smaller
        // size.
        if (size < MESSAGEHEAD_CODE_LENGTH) {
            Log::Error("packetSize<4!!");
            break;
        }
        if (rest.size() < MESSAGEHEAD_SIZE_LENGTH + size) break;

        // With a size of 7 the payload is 7 - 4 = 3 bytes, and the whole frame 2 + 7 = 9.
        const std::string_view payload = rest.substr(kHeadLength, size - MESSAGEHEAD_CODE_LENGTH);
        WorldPack pack(head.R<Opcodes>(), static_cast<std::uint16_t>(payload.size()));
        pack.append(payload);
        rest.remove_prefix(kHeadLength + payload.size());
        // Timed on the reading thread, so the latency does not include the wait for the next
        // update().
        if (pack.opcode() == Opcodes::SMSG_PONG) {
            engine::Guard([&] { OnPong(pack); });
        } else {
            Queue(std::move(pack));
        }
    }
    // The frames are erased together at the end, because `rest` points into this string while the
    // loop runs.
    unparsed.erase(0, unparsed.size() - rest.size());
}

void Socket::OnReadFailed(const TcpConnection* connection) {
    const std::lock_guard lock(mutex_);
    // A late failure of a replaced connection must not close its successor.
    if (tcpClient_.get() != connection) return;
    Log::Error("NetErrorCode.NET_RECV_ERROR");
    Destory();
}

void Socket::Queue(WorldPack pack) {
    const std::lock_guard lock(mutex_);
    // Without a handler a packet is dropped, not kept for one set later.
    if (packHandler_) events_.push_back(std::move(pack));
}

void Socket::update() {
    std::unique_lock lock(mutex_);
    // What arrives meanwhile waits, so that a flood cannot hold up the frame.
    for (size_t due = events_.size(); due > 0 && packHandler_ && !events_.empty(); --due) {
        // The lock is open during onPacket, so the loop tests the handler and the queue again
        // before each packet: the handler may have been unset, or a nested update() may have
        // emptied the queue.
        WorldPack pack = std::move(events_.front());
        events_.pop_front();
        // setHandler does not wait for a call in progress, so a handler must outlive its running
        // onPacket.
        Handler& handler = *packHandler_;
        lock.unlock();
        handler.onPacket(pack);
        lock.lock();
    }
}

int Socket::OutPacket(const WorldPack& pack) {
    std::unique_lock lock(mutex_);
    // This copy keeps the connection alive through Send, even if another thread calls Destory
    // meanwhile.
    const Connection connection = tcpClient_;
    lock.unlock();
    const size_t length = kHeadLength + pack.size();
    // The limit of 65535 includes the head of 6 bytes, which leaves 65529 for the payload.
    if (!connection || !std::in_range<std::uint16_t>(length)) return -1;

    Packet::ByteBuffer frame(static_cast<std::uint16_t>(length));
    frame.W(static_cast<std::uint16_t>(length - MESSAGEHEAD_SIZE_LENGTH));
    frame.W(static_cast<std::uint32_t>(pack.opcode()));
    frame.W(pack);
    return connection->Send(frame.written()) ? 0 : -1;
}

void Socket::SendPing() {
    const std::lock_guard lock(mutex_);
    // Only one ping is out at a time; until a pong comes, further calls just log.
    if (!pinAck_) {
        return Log::Info(
            fmt::format("     Sending failed.did not get ack for ping id : {} \nwhich sent in sec: {} \n"
                        "           now is: {} \n      latencey is: {} \n",
                        ping_, lastPing_, Milliseconds(), latency_));
    }
    ping_ = engine::Random::Range(0, kPingIds);
    lastPing_ = Milliseconds();
    pinAck_ = false;
    WorldPack pack(Opcodes::CMSG_PING);
    pack.W(ping_);
    // Tells the server the latency measured by the last matching pong, not by this ping.
    pack.W(latency_);
    OutPacket(pack);
}

void Socket::OnPong(WorldPack& pack) {
    const auto answered = pack.R<std::uint32_t>();
    const std::lock_guard lock(mutex_);
    // Any pong allows the next ping, but only one with the current id changes the latency.
    pinAck_ = true;
    if (answered == ping_) {
        // Right across a wrap as well: sent at 4294967290 and answered at 10 gives 16 ms.
        latency_ = Milliseconds() - lastPing_;
    } else {
        Log::Info(fmt::format("sending : we look for get ping: {},but get ping: {} on time: {}", ping_,
                              answered, Milliseconds()));
    }
}

std::uint32_t Socket::latency() const {
    const std::lock_guard lock(mutex_);
    return latency_;
}

}  // namespace Tavrin::Net
