/*
 * Checks the sentence a player gets when the save cannot be opened, written, copied or
 * transferred, or had to be restored. SetUp opens a seeded save and registers short texts and the
 * message box, then each test provokes a fault and compares the filled-in text. Failures are read
 * from the box through Message, whereas restores and skipped copies wait as notices until
 * DBManager::TakeNotices hands them over and empties the list.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "kit/widgets/Label.h"
#include "player/SmallGame.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the player is told when the save is in trouble.
class SaveMessages : public OpenGame {
protected:
    void SetUp() override {
        OpenGame::SetUp();
        AddRow("UIPanels", {{"Index", 2}, {"Name", "MsgBoxOK"}, {"Path", "UI/Panels/MsgBoxOK"}});
        // The texts are short and distinct, so an expected string such as "no space: disk full"
        // shows both which sentence was chosen and which cause filled its {0}.
        AddText("UI.save.damaged", "no sound copy: {0}");
        AddText("UI.save.cause.notASave", "not a save");
        AddText("UI.save.cause.noSpace", "disk full");
        AddText("UI.save.cause.noPermission", "denied");
        AddText("UI.save.cause.refused", "a rule refused it");
        AddText("UI.save.writeFailed", "not saved: {0}");
        AddText("UI.save.writeFailedNoSpace", "no space: {0}");
        AddText("UI.save.writeFailedNoPermission", "no permission: {0}");
        AddText("UI.save.writeFailedNewerSave", "newer save: {0}");
        AddText("UI.error.501", "needs a server");
        AddText("UI.error.saveloadCooldown", "too soon");
        AddText("UI.data.damaged", "game data damaged: {0}");
        AddText("UI.save.downloadFailed", "download unusable: {0}");
        engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
        Step();
    }

    // Lets some time pass before looking, so that the box can appear. Without a box the result is
    // empty and matches none of the expected messages.
    static std::string Message() {
        Pass(1);
        const auto label = engine::Scene::Get().Find("MsgBoxOK/label");
        return label ? label->GetComponent<kit::Label>()->Text() : "";
    }
};

TEST_F(SaveMessages, ADamagedSaveWithoutASoundCopyTellsTheKindOfDamage) {
    // SetUp has started the game once, which makes no backup yet, so overwriting the closed save
    // leaves nothing to restore from.
    DBManager::CloseDB();
    std::ofstream(DataService::DBFilePath()) << std::string(4096, 'x');
    EXPECT_FALSE(OpenSave());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Message(), "no sound copy: not a save");
}

// Each case refuses the next new row in its own way. The rule stays in the save for the cases after it.
TEST_F(SaveMessages, AFailedWriteAdvisesWhatItsCauseNeeds) {
    const char* rule =
        "CREATE TRIGGER refuse BEFORE INSERT ON ItemInst BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const struct {
        const char* refusal;
        const char* gameVersion;
        const char* told;
    } cases[] = {
        {"PRAGMA max_page_count = 1", "1", "no space: disk full"},
        {"PRAGMA query_only = 1", "1", "no permission: denied"},
        {rule, "1", "not saved: a rule refused it"},
        {"SELECT 1", "0", "newer save: a rule refused it"},
    };
    for (const auto& [refusal, gameVersion, told] : cases) {
        SCOPED_TRACE(told);
        config.Set("ver", gameVersion);
        ASSERT_TRUE(OpenSave());
        DBManager::Connection().Execute(refusal);
        // The name must be new, so that the write is an insert, and long enough to need further
        // pages, which the page limit denies: 9000 characters exceed SQLite's default page of 4096
        // bytes. As each case fails, the name is still new for the next.
        EXPECT_THROW(ItemInstInfo::SetCount(std::string(9000, 'x'), 1), SQLiteException);
        EXPECT_EQ(Message(), told);
    }
}

// A restore that no start has told yet is told as it happened, and so is each one after it.
TEST_F(SaveMessages, EachUntoldRestoreIsToldAsItHappened) {
    AddText("UI.save.restored", "missing, so restored from {0}");
    AddText("UI.save.restoredDamaged", "damaged ({0}), so restored from {1} and kept as {2}");
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    std::ofstream(DataService::DBFilePath()) << std::string(4096, 'x');
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    ASSERT_TRUE(base::RemoveFile(DataService::DBFilePath()));

    ASSERT_TRUE(OpenSave());
    // No notices were taken between the two restoring starts, so both arrive in order. In the
    // first, {0} is the cause, {1} the copy used and {2} where the damaged file went.
    EXPECT_THAT(
        DBManager::TakeNotices(),
        ElementsAre("damaged (not a save), so restored from backup and kept as aside/tavrin-20260103-120000",
                    "missing, so restored from backup"));
    EXPECT_THAT(DBManager::TakeNotices(), IsEmpty());
}

// A link where a copy belongs may lead to a file of the player's: the save still opens and plays on, the
// file behind the link stays as it is, and the player learns which copy was not made.
TEST_F(SaveMessages, ALinkInPlaceOfACopyCostsThatCopyAndIsNamed) {
    AddText("UI.save.backupLinked", "{0} is a link: not copied there");
    AddText("UI.save.tempLinked", "{0} is a link: no copy, as {1} is made from it");
    const std::string mine = base::JoinPath(engine::Application::DataFolder(), "mine");
    const std::string daily = DataService::DailyBackupDirectory() + "/20260103";
    const struct {
        std::string copy;
        const char* told;
    } cases[] = {
        {DataService::BackupFilePath(), "backup is a link: not copied there"},
        {DataService::DBTempFilePath(), "tavrin.tmp is a link: no copy, as backup is made from it"},
    };
    for (const auto& [copy, told] : cases) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(OpenSave());
        DBManager::CloseDB();
        ASSERT_TRUE(base::WriteFileAtomic(mine, "my notes"));
        ASSERT_TRUE(base::RemoveFile(copy));
        // A day's copy that exists is not made again, so it is removed to see whether the coming
        // start makes one.
        ASSERT_TRUE(base::RemoveFile(daily));
        ASSERT_EQ(::symlink(mine.c_str(), copy.c_str()), 0);

        ASSERT_TRUE(OpenSave());
        EXPECT_THAT(DBManager::TakeNotices(), ElementsAre(told));
        EXPECT_TRUE(base::IsLink(copy));
        EXPECT_EQ(base::ReadFile(mine), "my notes");
        // The day's copy is made from tavrin.tmp.
        EXPECT_EQ(base::FileExists(daily), copy == DataService::BackupFilePath());
        EXPECT_THAT(TakeErrors(), IsEmpty());
        ASSERT_TRUE(base::RemoveFile(copy));
    }
}

// What a new save is seeded from belongs to the game, and the save is not to blame.
TEST_F(SaveMessages, ADamagedConfigurationIsToldAsTheGamesData) {
    // SetUp has already made a save, yet the configuration is read at this start too, and text
    // that cannot be parsed stops it.
    ASSERT_TRUE(
        base::WriteFileAtomic(UpdateUtility::UpdateChecker::DataPath() + "HotUpdate/config.tavrin", "cut"));
    EXPECT_FALSE(DBManager::GetInstance().InitDataService());
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The two ends are matched separately because the middle holds the parser's own wording.
    EXPECT_THAT(Message(),
                testing::StartsWith("game data damaged: HotUpdate/config.tavrin cannot be read: line 1"));
    EXPECT_THAT(Message(), testing::EndsWith(" (in " + UpdateUtility::UpdateChecker::DataPath() + ")"));
}

TEST_F(SaveMessages, ARefusedTransferShowsTheServersReason) {
    TavrinClientManager::transferDBFile();
    EXPECT_EQ(Message(), "needs a server");

    // The HTTP reply itself succeeds and the refusal sits in its body, so the code there has to be
    // examined before the reply is treated as a save.
    engine::WebRequest::Serve("/save/download",
                              [](const auto&) { return engine::HttpReply::Ok(R"({"code": 218})"); });
    Client().DownloadDBFileImpl();
    EXPECT_EQ(Message(), "too soon");
}

TEST_F(SaveMessages, AnUnusableDownloadTellsItsKindOfFault) {
    engine::WebRequest::Serve("/save/download",
                              [](const auto&) { return engine::HttpReply::Ok("no database at all"); });
    Client().DownloadDBFileImpl();
    EXPECT_EQ(Message(), "download unusable: not a save");
    // Takes the reported errors without checking them, as the message is what matters here.
    TakeErrors();
}

}  // namespace
}  // namespace Tavrin::test
