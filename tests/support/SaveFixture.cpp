/*
 * Prepares an account and a save database for tests, with the clock held at a known time.
 * AccountFixture installs the local account service and the client manager, and SaveFixture opens
 * the save on top of that. Requests run as routines, so the helpers step a few frames before they
 * return. DumpSave gives the database as text and checks the tables in memory against it.
 */
#include "support/SaveFixture.h"

#include <set>

#include "app/LocalAccountService.h"
#include "data/store/Tables.h"
#include "engine/time/Clock.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteData.h"

namespace Tavrin::test {
namespace {

// Enough for the local account service to answer.
constexpr int kFramesPerRequest = 2;

// The reader is passed in so that a database row and a record in memory are written in the same
// form and can be compared as text.
template <class ReadColumn>
std::string Line(const SQLiteData& shape, ReadColumn read) {
    std::string line = shape.TableName();
    for (const auto& column : shape.Columns())
        line += std::string(" ") + column.name + "=" + read(column.name);
    return line + "\n";
}

}  // namespace

void AccountFixture::SetUp() {
    EngineTest::SetUp();
    AddEmptyTables();
    engine::Clock::Set(base::DateTime(2026, 1, 3, 12));
    LocalAccountService::InstallIfNeeded();
    engine::SceneObject::Create("TavrinClientManager")->AddComponent<TavrinClientManager>();
    // The account is filled in directly, so a save can be opened without signing in first.
    Client().account() = AccountInfo{.openid = kUser, .userID = kUser};
}

void AccountFixture::SignIn(const std::string& userID) {
    Client().StartRoutine(Client().Login(EAccountType::guest, userID));
    Step(kFramesPerRequest);
}

void AccountFixture::SetServerTime(base::DateTime now) {
    // The clock changes before AfterLogin runs, so that the new time is the one in force for its
    // request.
    engine::Clock::Set(now);
    Client().AfterLogin();
    Step(kFramesPerRequest);
}

bool AccountFixture::OpenSave() {
    return DBManager::GetInstance().InitDataService(config);
}

std::string AccountFixture::DumpSave() {
    std::string dump;
    for (const auto& shape : SQLiteData::BlankRows()) {
        // Multisets make the comparison ignore the order of rows but still count duplicates.
        std::multiset<std::string> stored, mirrored;
        for (const auto& row : SQLiteData::GetRows(shape->TableName())) {
            // The dump keeps the order in which the database returns its rows. Each row is turned
            // into JSON once and then read column by column.
            dump += *stored.insert(
                Line(*shape, [json = row->ToJson()](const char* name) { return json[name].AsString(); }));
        }
        for (const auto& entry : Tables::getTable(shape->TableName())->getRecords()) {
            mirrored.insert(Line(*shape, [&](const char* name) { return entry.second->getString(name); }));
        }
        EXPECT_EQ(mirrored, stored);
    }
    return dump;
}

void SaveFixture::SetUp() {
    AccountFixture::SetUp();
    ASSERT_TRUE(OpenSave());
}

}  // namespace Tavrin::test
