/*
 * Connects the real GameClient to a loopback server and makes the exchange predictable for tests.
 * Replies are handled only when Fire runs, so the helpers call it until a condition holds. Push
 * and TakeRequests go through Settle, which repeats round trips until handling the replies brings
 * no further request.
 */
#include "support/GameServerFixture.h"

#include "base/Text.h"
#include "core/GameManager.h"
#include "net/game/GameClient.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin::test {

void GameServerFixture::SetUp() {
    SaveFixture::SetUp();
    // Lines may be logged on other threads, so the listener and Logged take the same lock.
    engine::Log::Listen({this, [this](const engine::LogEntry& entry) {
                             const std::lock_guard lock(logMutex_);
                             log_ += entry.message + '\n';
                         }});
    GameManager::GetInstance();
}

// Hanging up is logged as a loss, which is no fault here.
void GameServerFixture::TearDown() {
    // Errors of the test itself are collected before the connection is closed; those that closing
    // causes are then thrown away.
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
    GameClient::GetInstance().Disconnect();
    TakeErrors();
    SaveFixture::TearDown();
}

void GameServerFixture::LogIn() {
    GameClient::GetInstance().Initialize(kUser, kLoopback, server.Port(), kToken);
    ASSERT_TRUE(GameClient::GetInstance().QueryConnectorAddr());
    ASSERT_TRUE(FireUntil([] { return !GameClient::GetInstance().IsDisconnected(); }));
    TakeRequests();
}

// Handling a reply may send a new request, so the loop goes on until a whole turn adds none. This
// relies on sync requests being left out of server.Requests(), or the count would grow each turn.
void GameServerFixture::Settle() {
    size_t requests = 0;
    do {
        requests = server.Requests().size();
        RoundTrip();
        GameClient::GetInstance().Fire();
        RoundTrip();
    } while (server.Requests().size() != requests);
}

// Requests leave in order and the server answers in order, so this one's reply comes after all others.
void GameServerFixture::RoundTrip() {
    if (GameClient::GetInstance().IsDisconnected()) return;
    // The callback shares ownership of the flag, so a late reply still finds it after this
    // function has returned.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    GameClient::GetInstance().Connection()->request(RoutePeer::kSyncRoute,
                                                    [answered](const base::Json&) { *answered = true; });
    // A lost connection also ends the wait, since no reply would come any more.
    ASSERT_TRUE(FireUntil([&] { return *answered || GameClient::GetInstance().IsDisconnected(); }));
}

void GameServerFixture::Push(const std::string& route, std::string_view body) {
    server.Push(route, body);
    Settle();
}

std::vector<std::string> GameServerFixture::TakeRequests() {
    Settle();
    return server.TakeRequests();
}

bool GameServerFixture::FireUntil(const std::function<bool()>& condition) {
    return Eventually(condition, [] { GameClient::GetInstance().Fire(); });
}

bool GameServerFixture::Logged(std::string_view text) {
    const std::lock_guard lock(logMutex_);
    return base::Contains(log_, text);
}

}  // namespace Tavrin::test
