/*
 * Turns calls to static methods, static fields and object methods into HostCall values and passes
 * them to one host function, kept from first use on. They all go through Send, which throws
 * HostError while no host is set.
 */
#include "engine/platform/HostBridge.h"

#include "base/FirstUse.h"

namespace engine {
namespace {

HostBridge::Host& TheHost() {
    return base::FirstUse<HostBridge::Host>();
}

HostValue Send(const HostCall& call) {
    if (!TheHost()) throw HostError("No host application answers " + call.target + "." + call.member);
    return TheHost()(call);
}

}  // namespace

void HostBridge::SetHost(Host host) {
    // An empty function takes the host away again: IsPresent turns false and calls throw.
    TheHost() = std::move(host);
}

bool HostBridge::IsPresent() {
    return static_cast<bool>(TheHost());
}

HostValue HostBridge::CallStatic(std::string className, std::string method,
                                 std::vector<HostValue> arguments) {
    return Send(
        {HostCall::Kind::StaticMethod, std::move(className), std::move(method), std::move(arguments)});
}

HostValue HostBridge::GetStatic(std::string className, std::string field) {
    return Send({HostCall::Kind::StaticField, std::move(className), std::move(field)});
}

HostValue HostBridge::Call(const HostObject& object, std::string method, std::vector<HostValue> arguments) {
    // The handle is copied into the target, where the static calls put a class name; the kind
    // tells the host which it is.
    return Send({HostCall::Kind::Method, object.handle, std::move(method), std::move(arguments)});
}

}  // namespace engine
