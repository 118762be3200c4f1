#pragma once

#include "base/FirstUse.h"

namespace Tavrin {

// The connection to the game server.
class GameClient {
public:
    static GameClient& GetInstance() { return base::FirstUse<GameClient>(); }

    void Disconnect() {
        // TODO: close the connection.
    }
};

}  // namespace Tavrin
