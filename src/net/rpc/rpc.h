#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "net/rpc/RemoteCall.h"
#include "net/rpc/Socket.h"

namespace Tavrin {

// Named remote calls over one binary connection, for the main thread alone. The client's methods begin with
// "c_" and the server's with "s_". Handlers stay registered from one connection to the next.
class rpc final : public base::Tracked, private Net::Handler {
public:
    using Argument = RpcArgument;
    using Arguments = std::vector<Argument>;

    // The connections to the game server and to the login server.
    static rpc& Instance();
    static rpc& LoginInstance();
    static void updateAllRPC();
    // The name for which that code stands on the connection that was called last, or the text itself.
    static std::string getRpcStringTranslate(const std::string& translate);

    rpc();
    ~rpc();

    // A parameter is a bool, a text or an integer. A name has one handler, the latest.
    template <class... Parameters>
    void regist(const std::string& name, base::Delegate<void(Parameters...)> handler) {
        Add(name, [handler](const RemoteCall& call) {
            if (call.values.size() != sizeof...(Parameters)) call.RejectArguments();
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                handler(call.ValueAs<std::remove_cvref_t<Parameters>>(Index)...);
            }
            (std::index_sequence_for<Parameters...>());
        });
    }
    template <class Owner, class... Parameters>
    void regist(const std::string& name, Owner* owner, void (Owner::*method)(Parameters...)) {
        regist(name, base::Delegate(owner, method));
    }
    void unregist(const std::string& name) { rpcs_.erase(name); }

    // True when the call went out. It is remembered for resend, whether it did or not.
    bool callServerMethod(const std::string& methodName, const Arguments& par);
    bool callServerMethodNoNeedResend(const std::string& methodName, const Arguments& par);
    void resend();
    // From now on a method's name is announced once, and then replaced by a short code.
    void initRPCFilter();

    void connecting(const std::string& ip, int port);
    // Reconnects, behind the busy cover, when the connection is down.
    void checkNetwork();
    void disconnect() { socket_->Disconnect(); }
    bool isConnected() const { return socket_->connected(); }
    // Dispatches the calls that have come. One that fails is logged, and the rest wait for the next update.
    void update();

private:
    struct Call {
        std::string method;
        Arguments arguments;
    };

    void Add(const std::string& name, std::function<void(const RemoteCall&)> handler);
    bool Encode(const std::string& methodName, const Arguments& par);
    std::optional<std::string> CodeFor(const std::string& methodName);
    std::string NameFor(const std::string& code) const;
    void onPacket(Net::Packet::WorldPack& pack) override;

    void r_initKey();
    void r_updateKey(const std::string& key, const std::string& value) { rpcKeyValue_[key] = value; }
    void r_qurryKey(const std::string& methodCodeName);

    std::shared_ptr<Net::Socket> socket_;
    Net::Packet::WorldPack pack_;
    std::map<std::string, std::function<void(const RemoteCall&)>> rpcs_;
    std::optional<Call> lastCall_;

    bool useRPCFilter_ = false;
    std::map<std::string, std::string> callingName_;         // A server method's name to its code.
    std::map<std::string, std::string> callingNameReverse_;  // And back.
    std::map<std::string, std::string> rpcKeyValue_;         // A code to a client method's name.
};

}  // namespace Tavrin
