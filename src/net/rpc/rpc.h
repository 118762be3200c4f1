#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Delegate.h"
#include "base/FirstUse.h"

namespace Tavrin {

// Named remote calls over one binary connection.
class rpc {
public:
    // TODO: the other types of the protocol.
    using Argument = std::variant<int, std::string>;

    // The connection to the game server.
    static rpc& Instance() { return base::FirstUse<rpc>(); }
    // The connection to the login server.
    static rpc& loginInstance() { return base::FirstUse<rpc, Argument>(); }

    // TODO: keep the handlers and dispatch the server's calls to them.
    template <class... Args>
    void regist(const std::string& name, base::Delegate<void(Args...)> handler) {}
    void unregist(const std::string& name) {}

    // TODO: send the call.
    bool callServerMethod(const std::string& methodName, const std::vector<Argument>& par) { return false; }
};

}  // namespace Tavrin
