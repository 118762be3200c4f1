#pragma once

#include "base/FirstUse.h"

namespace Tavrin {

// The connection to the game server.
class GameClient {
public:
    // TODO: send these three, and hand their replies to the level system.
    void ReqResetAllLevel() {}
    void ReqSpeedPassLevel(int levelId, int times, bool useTicket) {}
    void ReqRelive() {}

    static GameClient& GetInstance() { return base::FirstUse<GameClient>(); }

    void Disconnect() {
        // TODO: close the connection.
    }
};

}  // namespace Tavrin
