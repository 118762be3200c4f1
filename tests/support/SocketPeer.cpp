/*
 * Polls for a condition in real time and reads back a route peer's requests, of which TakeRequests
 * hands out each one once by keeping a count of those already taken.
 */
#include "support/SocketPeer.h"

#include <chrono>
#include <thread>

namespace Tavrin::test {

using namespace std::chrono_literals;

// A condition that already holds gives true at once, without a sleep or a call of meanwhile.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& meanwhile) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(200us);
        if (meanwhile) meanwhile();
    }
    return true;
}

std::vector<std::string> RoutePeer::Requests() {
    std::vector<std::string> requests;
    for (const base::Json& entry : Received()) {
        if (entry.Has("route") && entry["route"].Text() != kSyncRoute)
            requests.push_back(entry["route"].Text() + " " + entry["body"].ToString());
    }
    return requests;
}

std::vector<std::string> RoutePeer::TakeRequests() {
    const std::vector<std::string> all = Requests();
    // exchange yields the old count as the start and stores the new one: with 2 taken and 5
    // listed, the last 3 are returned and 5 is kept.
    return {all.begin() + std::exchange(taken_, all.size()), all.end()};
}

base::Json RoutePeer::Parse(std::string_view body) {
    base::JsonError error;
    const std::optional<base::Json> parsed = base::Json::Parse(body, error);
    if (!parsed) throw std::invalid_argument("The test's JSON is malformed: " + error.ToString());
    return *parsed;
}

}  // namespace Tavrin::test
