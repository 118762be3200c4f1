#pragma once

#include <mutex>

#include "support/SaveFixture.h"
#include "support/SocketPeer.h"

namespace Tavrin::test {

// A SaveFixture beside a loopback game server, which GameClient reaches over real sockets.
//
//     LogIn();
//     server.Reply("area.mailHandler.getMail", R"({"code": 200, "mails": {}})");
//     GameManager::MailSys().GetMail();
//     EXPECT_THAT(TakeRequests(), ElementsAre("area.mailHandler.getMail {}"));
//     Push("onNewMail", R"({"m1": {"sent": 3000}})");
//
// The reply and the push have been handled when the last two calls return.
class GameServerFixture : public SaveFixture {
protected:
    static constexpr const char* kToken = "session-token";

    void SetUp() override;
    void TearDown() override;

    // As kUser. It sets the server's clock to noon UTC on 2026-01-03, and its own requests count as taken.
    void LogIn();
    // Runs GameClient::Fire until every request has been answered and all that came has been handled. No
    // frame passes. No reply may be withheld meanwhile.
    void Settle();
    // Both settle.
    void Push(const std::string& route, std::string_view body);
    std::vector<std::string> TakeRequests();

    // Runs GameClient::Fire until the condition holds.
    [[nodiscard]] static bool FireUntil(const std::function<bool()>& condition);
    // Whether any thread has logged a line that holds the text. Mind DebugManager's switches.
    bool Logged(std::string_view text);

    RoutePeer server;

private:
    void RoundTrip();

    std::mutex logMutex_;
    std::string log_;
};

}  // namespace Tavrin::test
