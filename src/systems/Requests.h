#pragma once

#include <memory>

#include "base/Json.h"
#include "core/WeakCallback.h"

namespace Tavrin {

class RouteSocketClient;

// Who waits for the outcome of a request, and what tells them. An asker that is gone is not told.
using Asker = const base::Tracked*;
using Answer = Callback<const WeakCallbackArgs&>;

// Marks a request of which only one may be under way. The mark lapses with the connection that carried the
// request, since no reply can come after that.
class InFlight {
public:
    // Takes what the game client said to the request, and passes it on.
    bool BeginIf(bool sent);
    void End() { connection_.reset(); }
    explicit operator bool() const;

private:
    std::weak_ptr<RouteSocketClient> connection_;
};

}  // namespace Tavrin
