/*
 * Sends named calls as CMSG_RPC packets and dispatches SMSG_RPC packets to registered handlers. An
 * outgoing call is encoded into the one shared pack_, which the socket then sends; incoming ones
 * reach onPacket only while update runs. With the filter on, a method's name is first announced
 * with a code, and the code stands in for it afterwards. Each side numbers its own methods, so the
 * tables for the two directions are separate.
 */
#include "net/rpc/rpc.h"

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "core/Trace.h"
#include "engine/Log.h"
#include "engine/platform/Reachability.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

using Net::Packet::Opcodes;

// Has to fit 16 bits, the type of a buffer's capacity and of a frame's size.
constexpr std::uint16_t kLongestCall = 65376;
constexpr size_t kMostHandlerArguments = 8;
constexpr int kConnectMilliseconds = 2000;
constexpr const char* kAnnounceCode = "r_uk";

// Only a tag that tells the second instance from the first, so it needs no definition.
struct LoginServer;

rpc*& lastCallRpcInstance() {
    return base::FirstUse<rpc*>();
}

}  // namespace

rpc& rpc::Instance() {
    return base::FirstUse<rpc>();
}

rpc& rpc::LoginInstance() {
    return base::FirstUse<rpc, LoginServer>();
}

void rpc::updateAllRPC() {
    Instance().update();
    LoginInstance().update();
}

std::string rpc::getRpcStringTranslate(const std::string& translate) {
    return lastCallRpcInstance() ? lastCallRpcInstance()->NameFor(translate) : translate;
}

rpc::rpc() : socket_(std::make_shared<Net::Socket>()), pack_(Opcodes::CMSG_RPC, kLongestCall) {
    socket_->setHandler(this);
}

// The socket is shared and may outlive this object, so it must forget the handler first.
rpc::~rpc() {
    socket_->setHandler(nullptr);
    disconnect();
}

void rpc::Add(const std::string& name, std::function<void(const RemoteCall&)> handler) {
    if (rpcs_.contains(name)) Trace::LogWarning("RPC: 重复注册的rpc方法 [" + name + "]");
    rpcs_[name] = std::move(handler);
}

// Calling the server

bool rpc::callServerMethod(const std::string& methodName, const Arguments& par) {
    // A call that can never be sent is neither remembered nor announced.
    if (!Encode(methodName, par)) return false;
    // Keeps the plain name and not its code, so resend does not depend on the code tables.
    lastCall_ = Call{methodName, par};
    // CodeFor may encode an announcement into pack_, which is why the call is encoded again before
    // it is sent.
    const std::optional<std::string> name = useRPCFilter_ ? CodeFor(methodName) : methodName;
    return name && callServerMethodNoNeedResend(*name, par);
}

bool rpc::callServerMethodNoNeedResend(const std::string& methodName, const Arguments& par) {
    if (!isConnected() || !Encode(methodName, par)) return false;
    if (socket_->OutPacket(pack_) == 0) return true;
    disconnect();
    return false;
}

void rpc::resend() {
    // Taken out before sending, so a remembered call is resent at most once, even if that fails.
    const std::optional<Call> call = std::exchange(lastCall_, std::nullopt);
    if (call) callServerMethodNoNeedResend(call->method, call->arguments);
}

bool rpc::Encode(const std::string& methodName, const Arguments& par) {
    return engine::Guard([&] { RemoteCall::Write(pack_, methodName, par); });
}

// Name compression

void rpc::initRPCFilter() {
    r_initKey();
    regist(kAnnounceCode, this, &rpc::r_updateKey);
    regist("r_qurryKey", this, &rpc::r_qurryKey);
    regist("r_initKey", this, &rpc::r_initKey);
    useRPCFilter_ = true;
}

void rpc::r_initKey() {
    // "None" takes up code 0, so the table's size is the next free code: the first method gets
    // "1", the second "2".
    callingName_ = {{"None", "0"}};
    callingNameReverse_.clear();
    rpcKeyValue_ = {{"0", "None"}};
}

void rpc::r_qurryKey(const std::string& methodCodeName) {
    const auto known = callingNameReverse_.find(methodCodeName);
    // The answer is the announcement once more. A code that was never given out gets no answer.
    if (known != callingNameReverse_.end())
        callServerMethodNoNeedResend(kAnnounceCode, {methodCodeName, known->second});
}

// Nothing when a new code could not be announced.
std::optional<std::string> rpc::CodeFor(const std::string& methodName) {
    if (const auto known = callingName_.find(methodName); known != callingName_.end()) return known->second;
    const std::string code = std::to_string(callingName_.size());
    // The code is stored only after the announcement went out, so a failure leaves the number free
    // for the next try. Sending it this way also keeps lastCall_ untouched.
    if (!callServerMethodNoNeedResend(kAnnounceCode, {code, methodName})) return std::nullopt;
    callingNameReverse_[code] = methodName;
    return callingName_[methodName] = code;
}

std::string rpc::NameFor(const std::string& code) const {
    const auto known = rpcKeyValue_.find(code);
    // Text without a code passes through, so calls that arrive under their plain names still find
    // their handlers.
    return known == rpcKeyValue_.end() ? code : known->second;
}

// The connection

void rpc::connecting(const std::string& ip, int port) {
    // A socket that is still connected would ignore the new attempt.
    disconnect();
    socket_->TryToConnect(ip, port, kConnectMilliseconds);
}

void rpc::checkNetwork() {
    if (socket_->connecting()) return;
    // A server on this machine is within reach without any network.
    const bool reachable =
        socket_->IsLoopback() || engine::NetworkReachability() != engine::Reachability::None;
    // When the network is out of reach, even a socket that still counts as connected goes on to
    // reconnect.
    if (reachable && isConnected()) return;
    UIManager::enableChrysanthemumCover(true);
    // Names go out in full on the new connection until initRPCFilter starts the codes afresh.
    useRPCFilter_ = false;
    socket_->ReConnect();
}

void rpc::update() {
    engine::Guard([this] { socket_->update(); });
}

void rpc::onPacket(Net::Packet::WorldPack& pack) {
    // This also drops SMSG_CONNECT_FAILED; a failed attempt shows only in the state that
    // checkNetwork reads.
    if (pack.opcode() != Opcodes::SMSG_RPC) return;
    RemoteCall call = RemoteCall::Read(pack);
    call.method = NameFor(call.method);

    const auto registered = rpcs_.find(call.method);
    if (registered == rpcs_.end()) {
        DebugManager::LogWarning("RPC:callClientMethod-> can not find client function[" + call.method + "].");
        return;
    }
    // Set before the handler runs, so getRpcStringTranslate inside it uses this connection's
    // codes.
    lastCallRpcInstance() = this;
    // A copy, since a handler may replace itself.
    if (const auto handler = registered->second; call.values.size() <= kMostHandlerArguments) handler(call);
}

}  // namespace Tavrin
