/*
 * Offers blocking calls over an asio socket whose State is shared with the reading thread. Connect
 * resolves the host, runs an asynchronous connect for a limited time and then makes the socket
 * non-blocking. From then on one thread reads and others may send, each waiting in poll. Close
 * marks the State as closed for good and wakes whoever is waiting; the flag `connected` tells the
 * reader whether the end came from Close or from the peer.
 */
#include "net/tcp/TcpConnection.h"

#include <poll.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <condition_variable>

#include "net/tcp/NetThreads.h"

namespace Tavrin {
namespace {

using asio::ip::tcp;

// Limits each wait for room and not the whole Send, so a slow peer that keeps taking bytes is
// kept.
constexpr int kStalledSendMilliseconds = 5000;
constexpr int kWaitForEver = -1;

std::vector<tcp::endpoint> Resolve(asio::io_context& io, const std::string& host, int port,
                                   TcpConnection::Family family, TcpConnection::NameLookup lookup,
                                   asio::error_code& error) {
    // A port such as 70000 is refused here, before the resolver sees it.
    if (!std::in_range<std::uint16_t>(port)) {
        error = asio::error::invalid_argument;
        return {};
    }
    tcp::resolver::flags flags = tcp::resolver::numeric_service;
    // With this flag a host name fails at once instead of being looked up.
    if (lookup == TcpConnection::NameLookup::No) flags |= tcp::resolver::numeric_host;
    const tcp protocol = family == TcpConnection::Family::IPv4 ? tcp::v4() : tcp::v6();
    const auto found = tcp::resolver(io).resolve(protocol, host, std::to_string(port), flags, error);
    return {found.begin(), found.end()};
}

}  // namespace

// Shared with the reading thread, so the descriptor stays open until that has let go of it.
struct TcpConnection::State {
    void Close() {
        const std::lock_guard lock(mutex);
        closed = true;
        // Cleared before the shutdown, so the reader it wakes sees false and ends without calling
        // onLost.
        if (connected.exchange(false)) ShutDown();
        io.stop();
        onClosed.notify_all();
    }

    // Wakes a poll on the socket but keeps the descriptor valid for the threads using it. It
    // leaves `connected` alone, so after a failed Send the reader still reports the loss.
    void ShutDown() {
        asio::error_code alreadyDown;
        socket.shutdown(tcp::socket::shutdown_both, alreadyDown);
    }

    bool WaitFor(short event, int milliseconds) {
        pollfd watched{.fd = socket.native_handle(), .events = event, .revents = 0};
        // False only on a timeout. An error or a hang-up also counts as ready, and the read or
        // write that follows finds out which it was.
        return poll(&watched, 1, milliseconds) != 0;
    }

    // Nothing once the connection has ended.
    std::string_view Read(std::span<char> buffer) {
        asio::error_code error;
        size_t count = 0;
        do {
            WaitFor(POLLIN, kWaitForEver);
            count = socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        } while (error == asio::error::would_block);
        return {buffer.data(), connected ? count : 0};
    }

    // Runs the pending connect. False when the time ran out or the connection was closed.
    bool RunFor(std::chrono::milliseconds timeout, const std::optional<asio::error_code>& result) {
        // An earlier run leaves the context stopped, so it is restarted, but not after Close: then
        // it stays stopped and run_for returns at once.
        if (std::unique_lock lock(mutex); !closed) io.restart();
        io.run_for(timeout);
        if (result) return true;
        asio::error_code ignored;
        socket.close(ignored);
        // The connect's handler writes to a local of Connect, so it must have run before this
        // returns. Closing the socket ends the connect, and the loop restarts the context in case
        // Close stops it again.
        while (!result) {
            std::unique_lock lock(mutex);
            io.restart();
            io.poll();
        }
        return false;
    }

    asio::io_context io;
    tcp::socket socket{io};
    std::atomic<bool> connected = false;
    // Keeps the bytes of two sends apart. It is not `mutex`, so Close need not wait for a stalled
    // send.
    std::mutex sendMutex;

    std::mutex mutex;
    std::condition_variable onClosed;
    bool closed = false;

    // Declared last, because it may call Close as soon as it is built, and is destroyed first,
    // while the members Close uses still exist.
    std::stop_callback<std::function<void()>> closeAtExit{NetThreads::Stopping(), [this] { Close(); }};
};

TcpConnection::TcpConnection() : state_(std::make_shared<State>()) {}

TcpConnection::~TcpConnection() {
    Close();
}

TcpConnection::Attempt TcpConnection::Connect(const std::string& host, int port, Family family,
                                              NameLookup lookup, std::chrono::milliseconds timeout) {
    State& state = *state_;
    asio::error_code error;
    const std::vector<tcp::endpoint> endpoints = Resolve(state.io, host, port, family, lookup, error);
    if (error) return {Attempt::Outcome::Failed, error.message()};

    std::optional<asio::error_code> result;
    asio::async_connect(state.socket, endpoints,
                        [&](const asio::error_code& outcome, const tcp::endpoint&) { result = outcome; });
    const bool finished = state.RunFor(timeout, result);

    // Held until `connected` is set, so a Close on another thread is either seen here or finds a
    // connection to shut down.
    const std::lock_guard lock(state.mutex);
    if (state.closed) return {Attempt::Outcome::Failed, "The connection was closed"};
    if (!finished) return {Attempt::Outcome::TimedOut, "The server does not answer"};
    error = *result;
    if (!error) state.socket.set_option(tcp::no_delay(true), error);
    if (!error) state.socket.non_blocking(true, error);
    if (error) return {Attempt::Outcome::Failed, error.message()};
    state.connected = true;
    return {Attempt::Outcome::Connected, {}};
}

bool TcpConnection::IsConnected() const {
    return state_->connected;
}

void TcpConnection::StartReading(std::function<bool(std::string_view)> onBytes,
                                 std::function<void()> onLost) {
    if (!IsConnected()) return;
    // Captures the State and not `this`, so the TcpConnection may be destroyed while the thread
    // runs.
    NetThreads::Start([state = state_, onBytes = std::move(onBytes), onLost = std::move(onLost)] {
        std::array<char, kReadBufferSize> buffer;
        for (auto bytes = state->Read(buffer); !bytes.empty(); bytes = state->Read(buffer)) {
            if (!onBytes(bytes)) return;
        }
        if (state->connected) onLost();
    });
}

bool TcpConnection::Send(std::string_view bytes) {
    State& state = *state_;
    const std::lock_guard lock(state.sendMutex);
    if (!state.connected) return false;
    while (!bytes.empty()) {
        asio::error_code error;
        bytes.remove_prefix(state.socket.write_some(asio::buffer(bytes), error));
        if (error == asio::error::would_block && state.WaitFor(POLLOUT, kStalledSendMilliseconds)) continue;
        if (error) {
            // Half a frame may be out, so nothing more can follow. The reader reports the loss.
            state.ShutDown();
            return false;
        }
    }
    return true;
}

void TcpConnection::Close() {
    state_->Close();
}

bool TcpConnection::Sleep(std::chrono::milliseconds duration) const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before waiting, so a closed connection returns false at once.
    return !state_->onClosed.wait_for(lock, duration, [this] { return state_->closed; });
}

}  // namespace Tavrin
