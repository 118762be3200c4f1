#pragma once

#include "support/SocketPeer.h"

namespace Tavrin::test {

// tests/peers/rpc_server.py
class RpcPeer : public SocketPeer {
public:
    explicit RpcPeer(std::string host = kLoopback) : SocketPeer("rpc_server.py", {std::move(host)}) {}

    void Call(const std::string& method, std::initializer_list<base::Json> arguments = {}) {
        Ask({"call", method, base::Json::Array(arguments)});
    }

    // Waits for that many more calls, and gives each as its name and its arguments in JSON.
    std::vector<std::string> Take(size_t count, const std::function<void()>& meanwhile = {}) {
        std::vector<base::Json> frames;
        std::ignore = Eventually([&] { return (frames = Received()).size() >= taken_ + count; }, meanwhile);
        std::vector<std::string> calls;
        for (; taken_ < frames.size(); ++taken_)
            calls.push_back(frames[taken_]["method"].Text() + frames[taken_]["arguments"].ToString());
        return calls;
    }

private:
    size_t taken_ = 0;
};

}  // namespace Tavrin::test
