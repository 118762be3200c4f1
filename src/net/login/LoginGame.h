#pragma once

#include <cstdint>

namespace Tavrin {

// Logs on to the game server over remote calls, and keeps its clock.
// TODO: everything but the two readers of the clock is missing, and they read no server's time.
class LoginGame {
public:
    static std::int64_t getServerTime() { return 0; }
    static std::int64_t getClientTime() { return 0; }
};

}  // namespace Tavrin
