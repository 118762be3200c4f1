#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

class RouteSocketClient;

// A reply or push on its way to the main thread.
struct UICallbackEvent {
    struct Callback {
        std::string name;
        std::function<void(const base::Json&)> call;
    };

    static UICallbackEvent Get(Callback cb, base::Json json, bool selfHandleErr) {
        return {std::move(cb), std::move(json), selfHandleErr};
    }
    std::string ToString() const;

    Callback callback;
    base::Json res;
    bool selfHandleError = false;  // Otherwise only a reply with code 200 reaches the callback.
};

// Carries replies and pushes from the socket threads to the main thread, in the order of their arrival.
class RouteSocketCallback {
public:
    void Add(UICallbackEvent event);
    // The game server's connection, which Fire then keeps sending and checks.
    void SetClient(std::shared_ptr<RouteSocketClient> client);
    void ClearCallBack();
    void Reset();

    // Main thread only. What is added meanwhile waits for the next call, and what a callback throws is
    // logged.
    void Fire();

private:
    void ServeConnection();

    std::mutex mutex_;
    std::weak_ptr<RouteSocketClient> routeSocketClient_;
    std::vector<UICallbackEvent> callbackList_;
};

}  // namespace Tavrin
