#pragma once

#include <string>

#include "base/Json.h"
#include "engine/EngineTest.h"
#include "player/account/TavrinClientManager.h"
#include "support/TableRows.h"

namespace Tavrin::test {

// A fresh engine and data folder at noon on 2026-01-03, with empty static tables, the local account service,
// and the guest "u1001" signed in. No save is open.
class AccountFixture : public engine::EngineTest {
protected:
    static constexpr const char* kUser = "u1001";

    void SetUp() override;

    static TavrinClientManager& Client() { return *TavrinClientManager::instance(); }
    static void SignIn(const std::string& userID);
    // Sets the device's clock and synchronises the server's with it.
    static void SetServerTime(base::DateTime now);

    // Opens the account's save as a start of the game does, closing any other.
    [[nodiscard]] bool OpenSave();
    // Every row of the open save, one to a line. Fails the test when the mirrors say anything else.
    static std::string DumpSave();

    // What a new save is seeded from: no defaults, level cap 50, star cap 7.
    base::Json config = base::Json::Object(
        {{"ver", "1"}, {"jinStory", "1"}, {"maxLevel", "50"}, {"maxStar", "7"}, {"nightmare", "1"}});
};

// The same with a new, empty save open. Add static rows, then give the player what the test needs:
//
//     AddRow("Hero", {{"name", "machao"}});
//     HeroInstInfo::AddNew("machao", true);
class SaveFixture : public AccountFixture {
protected:
    void SetUp() override;
};

}  // namespace Tavrin::test
