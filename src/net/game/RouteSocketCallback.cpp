/*
 * Moves events from socket threads to the main thread through a list guarded by a mutex. Add
 * appends, Fire takes the whole list and runs it, then tends the game server's connection if
 * SetClient gave one.
 */
#include "net/game/RouteSocketCallback.h"

#include "core/DebugManager.h"
#include "engine/Log.h"
#include "net/Replies.h"
#include "net/game/GameClient.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin {

std::string UICallbackEvent::ToString() const {
    return fmt::format("Callback is {}. Res is {}.", callback.name, TextForLog(res));
}

void RouteSocketCallback::Add(UICallbackEvent event) {
    const std::lock_guard lock(mutex_);
    callbackList_.push_back(std::move(event));
}

void RouteSocketCallback::SetClient(std::shared_ptr<RouteSocketClient> client) {
    const std::lock_guard lock(mutex_);
    routeSocketClient_ = client;
}

void RouteSocketCallback::ClearCallBack() {
    const std::lock_guard lock(mutex_);
    callbackList_.clear();
}

void RouteSocketCallback::Reset() {
    SetClient(nullptr);
    ClearCallBack();
}

void RouteSocketCallback::Fire() {
    std::unique_lock lock(mutex_);
    // Taking the list and unlocking before the loop lets a callback call Add or Reset without
    // deadlock.
    const std::vector<UICallbackEvent> events = std::exchange(callbackList_, {});
    lock.unlock();

    for (const UICallbackEvent& event : events) {
        if (!event.selfHandleError && CodeOf(event.res) != kCodeOk) {
            DebugManager::LogError("RouteSocketCallback::Fire: " + TextForLog(event.res));
        } else if (!engine::Guard([&] { event.callback.call(event.res); })) {
            // Reached when the callback failed; the loop goes on with the next event.
            DebugManager::LogWarning(event.ToString());
        }
    }
    ServeConnection();
}

void RouteSocketCallback::ServeConnection() {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<RouteSocketClient> client = routeSocketClient_.lock();
    lock.unlock();
    // Leaves here when no client was set, as with PvPClient's queues, or when it no longer exists.
    if (!client || GameClient::GetInstance().IsDisconnected()) return;

    client->continueReq();
    if (client->isConnected()) return;
    DebugManager::LogError("RouteSocketCallback:Fire: Disconnected. Stack is " + engine::StackText());
    client->disconnect();
}

}  // namespace Tavrin
