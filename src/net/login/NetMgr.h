#pragma once

#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Drives the connections to the login server and the game server.
// TODO: everything else; it calls DataReceiver::regist at its start and PlayerSave::pushNotify on even
// frames.
class NetMgr : public engine::Behaviour {
public:
    // TODO: prefer the platform's open id, the preference "accountName" and the device-id bridge.
    static std::string s_getAcc() { return engine::Device::UniqueId(); }
    // TODO: connect to the game server.
    static void c_logonIntoGame(const std::string& address, int port) {}
};

}  // namespace Tavrin
