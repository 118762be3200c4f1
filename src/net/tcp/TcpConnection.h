#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrin {

// One TCP connection, under both socket protocols. Any thread may call; destroying it closes it.
class TcpConnection {
public:
    static constexpr size_t kReadBufferSize = 10240;

    enum class Family { IPv4, IPv6 };
    enum class NameLookup { No, Yes };

    struct Attempt {
        enum class Outcome { Connected, TimedOut, Failed };

        Outcome outcome = Outcome::Failed;
        std::string error;
    };

    TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection();

    // Blocks until the attempt ends. One that did not connect may be followed by another.
    Attempt Connect(const std::string& host, int port, Family family, NameLookup lookup,
                    std::chrono::milliseconds timeout);
    bool IsConnected() const;

    // Hands what arrives to `onBytes`, on a thread of its own, until that returns false. `onLost` runs there
    // when the peer hangs up or the read fails, but not after Close.
    void StartReading(std::function<bool(std::string_view)> onBytes, std::function<void()> onLost);
    // Sends all the bytes before it returns. A peer that takes none for some seconds is hung up on.
    bool Send(std::string_view bytes);

    // Final. Cuts short an attempt, a read and a wait, and waits for none of them.
    void Close();
    // Waits for that long. False when the connection is closed first.
    bool Sleep(std::chrono::milliseconds duration) const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace Tavrin
