#pragma once

#include "engine/web/Http.h"

namespace Tavrin {

// Stands in for the account server when none is set: anyone may sign in, the clock is the device's, there
// are no gifts, and saves stay on this machine.
class LocalAccountService {
public:
    // Answers the account client's requests from now on, unless the setting "accountServer" names a server.
    static void InstallIfNeeded();

    static engine::HttpReply Answer(const engine::HttpRequest& request);
};

}  // namespace Tavrin
