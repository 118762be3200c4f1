#pragma once

#include "engine/Math.h"

namespace Tavrin {

// The connection to the room of a match against another player.
// TODO: only what its callers need so far is here.
class PvPClient {
public:
    void NotifyJoyStickCommand(engine::Vec2 direction) {}  // TODO: send it to the room
};

}  // namespace Tavrin
