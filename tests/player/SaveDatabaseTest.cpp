/*
 * Takes an account's encrypted save through repeated starts and checks the files on disk, the
 * records held in memory and the errors reported. OpenSave plays one start of the game and may be
 * called again in the same test. The first call seeds the save and makes no copies; a second one
 * makes the backup and the day's copy, so tests that expect a restore open twice before doing
 * damage. Files are then read raw through Bytes, or as databases through a separate connection
 * with the account's key.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "data/store/EncryptUtils.h"
#include "engine/platform/Application.h"
#include "player/SmallGame.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"
#include "player/save/SaveRows.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// sha1sum of the account key and the phrase. Players' saves depend on it.
constexpr const char* kKeyOfUser = "20570641c2b06021ab6fbff6310df74c15e384b3";

std::string Bytes(const std::string& path) {
    return base::ReadFile(path).value();
}

// Uses a short-lived connection of its own, so a copy can be queried while the game has the save
// open. The count comes back as text.
std::string GoldIn(const std::string& path) {
    return SQLiteConnection(path, kKeyOfUser)
        .ExecuteScalar("SELECT count FROM ItemInst WHERE name = 'jinbi'");
}

// The mask drops the file type and keeps the permission bits. A failed stat gives 0, which cannot
// pass for the expected 0600.
unsigned ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

using SaveDatabase = SmallGame;

TEST_F(SaveDatabase, FirstStartSeedsAnEncryptedSave) {
    ASSERT_TRUE(OpenSave());

    EXPECT_THROW(SQLiteConnection(DataService::DBFilePath()).UserVersion(), SQLiteException);
    SQLiteConnection file(DataService::DBFilePath(), kKeyOfUser);
    EXPECT_EQ(file.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "16");
    EXPECT_EQ(
        file.ExecuteScalar("SELECT group_concat(name) FROM (SELECT name FROM ConfigInst ORDER BY rowid)"),
        "ver,jinStory,maxLevel,maxStar,nightmare");
    EXPECT_EQ(file.UserVersion(), 0);
    EXPECT_THAT(base::ListFiles(DataService::DBFileDir(), true), ElementsAre(DataService::DBFilePath()));

    // The defaults list four heroes, but the one named "nobody" has no card, so 4 - 1 = 3 are
    // owned.
    EXPECT_EQ(HeroInstInfo::datas().Count(), 3);
    EXPECT_EQ(ItemInstInfoBase::GetItemCount("iron"), 3);
    EXPECT_EQ(ItemInstInfoBase::GetItemCount("baozi"), 10);
    // redHare asks for the job qi, which of the seeded heroes machao alone has. Its feiCost|-1
    // lowers his card's 3 to 2.
    EXPECT_EQ(TreasureInstInfo::getInstInfo("redHare")->belong(), "machao");
    EXPECT_EQ(HeroInstInfo::byName("machao")->fei(), 2);
    ASSERT_EQ(HeroGroupInstInfo::datas().Count(), 2);
    // catapult has no camp and enters both decks. The defaults list it first, yet each deck puts
    // the hero of its own camp ahead of it.
    EXPECT_EQ(HeroGroupInstInfo::byName("Wei deck")->heros(), "caocao,catapult");
    EXPECT_EQ(HeroGroupInstInfo::byName("Shu deck")->heros(), "machao,catapult");
}

TEST_F(SaveDatabase, LaterStartsBackUpAndGrantNothing) {
    ASSERT_TRUE(OpenSave());
    const std::string seeded = DumpSave();
    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(DumpSave(), seeded);
    EXPECT_EQ(DBManager::Connection().UserVersion(), 1);

    ItemInstInfo::AddGold(1);
    config.Set("ver", "2").Set("maxLevel", "60");
    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(ConfigInstInfo::HeroMaxLevel(), 60);
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 1001);
    // The backup is renewed by this third start, so it holds the 1000 + 1 written before it. The
    // day's copy was made by the second start and is not overwritten on the same day, so it still
    // says 1000.
    EXPECT_EQ(GoldIn(DataService::BackupFilePath()), "1001");
    EXPECT_EQ(GoldIn(DataService::DailyBackupDirectory() + "/20260103"), "1000");

    const std::string hot = DataService::DBFileDir() + "/copies/hot";
    ItemInstInfo::AddGold(1);
    DBManager::GetDataService()->HotBackupDB(hot);
    EXPECT_EQ(GoldIn(hot), "1002");
}

TEST_F(SaveDatabase, TheOldestDailyCopyMakesRoom) {
    ASSERT_TRUE(OpenSave());
    const std::string daily = DataService::DailyBackupDirectory();
    // Days 10 to 30 make 21 files. The next start adds 20260103, which would make 22, so 20251210
    // goes and 21 remain. Names in year, month, day order sort by date.
    for (int day = 10; day <= 30; ++day)
        ASSERT_TRUE(base::WriteFileAtomic(daily + "/202512" + std::to_string(day), "x"));
    ASSERT_TRUE(OpenSave());
    const std::vector<std::string> copies = base::ListFiles(daily);
    EXPECT_EQ(copies.size(), 21u);
    EXPECT_EQ(base::FileName(copies.front()), "20251211");
    EXPECT_EQ(base::FileName(copies.back()), "20260103");
}

// The plain copies made for the cloud last a moment, and in that moment too they are the owner's alone.
TEST_F(SaveDatabase, EveryCopyOfASaveIsTheOwnersAloneFromItsFirstByte) {
    ASSERT_TRUE(OpenSave());
    const std::string copy = base::JoinPath(engine::Application::DataFolder(), "incoming.sqlite3");
    // A leftover file readable by others stands where the copy goes. Code that merely truncated
    // and refilled it would keep mode 0644, so the checks below would fail.
    ASSERT_TRUE(base::WriteFileAtomic(copy, "left over"));
    ::chmod(copy.c_str(), 0644);
    {
        const ScratchDatabase incoming(copy);
        EXPECT_EQ(ModeOf(copy), 0600u);
    }
    EXPECT_FALSE(base::FileExists(copy));

    ASSERT_TRUE(base::WriteFileAtomic(copy, "left over"));
    ::chmod(copy.c_str(), 0644);
    SaveFiles::Copy(DataService::DBFilePath(), copy);
    EXPECT_EQ(ModeOf(copy), 0600u);
    EXPECT_EQ(ModeOf(DataService::DBFilePath()), 0600u);
}

TEST_F(SaveDatabase, ADamagedSaveIsKeptAsideAndItsBackupTakesItsPlace) {
    ASSERT_TRUE(OpenSave());
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    const std::string sound = Bytes(DataService::DBFilePath());
    const std::string backup = Bytes(DataService::BackupFilePath());
    std::string flipped = sound;
    // One flipped bit near the end leaves the length and the start of the file intact, so the
    // fault shows only when the later pages are checked too.
    flipped[sound.size() - 100] ^= 1;

    // A single byte still counts as empty, and a lost tail is told apart from altered pages even
    // when just 1000 bytes are gone.
    const std::pair<std::string, SaveFault> cases[] = {
        {"", SaveFault::empty},
        {"x", SaveFault::empty},
        {std::string(4096, 'x'), SaveFault::notASave},
        {flipped, SaveFault::damagedPages},
        {sound.substr(0, sound.size() / 2), SaveFault::cutShort},
        {sound.substr(0, sound.size() - 1000), SaveFault::cutShort},
    };
    for (const auto& [damaged, fault] : cases) {
        SCOPED_TRACE(damaged.size());
        std::ofstream(DataService::DBFilePath(), std::ios::binary) << damaged;
        ASSERT_TRUE(OpenSave());
        EXPECT_TRUE(HeroInstInfo::HasHero("machao"));
        // The earlier cases' restores, untold, come first.
        const Restoration restored = DBManager::GetDataService()->Restored().back();
        EXPECT_EQ(restored.copy, "backup");
        EXPECT_EQ(restored.damage, fault);
        EXPECT_TRUE(Bytes(base::JoinPath(DataService::DBFileDir(), restored.keptAs)) == damaged);
        // The restore may neither use up nor renew the backup, since the following cases need the
        // same bytes again.
        EXPECT_TRUE(Bytes(DataService::BackupFilePath()) == backup);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveDatabase, ADamagedSaveWithoutASoundCopyIsReportedAndNothingIsTouched) {
    ASSERT_TRUE(OpenSave());
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    const std::string damaged(4096, 'x');
    // Overwrites the backup and the day's copy along with the save, so that no candidate for a
    // restore is left.
    for (const std::string& file : base::ListFiles(DataService::DBFileDir(), true)) {
        ASSERT_TRUE(base::WriteFileAtomic(file, damaged));
    }

    EXPECT_FALSE(OpenSave());
    EXPECT_EQ(TakeErrors().size(), 1u);
    for (const std::string& file : base::ListFiles(DataService::DBFileDir(), true)) {
        EXPECT_TRUE(Bytes(file) == damaged) << file;
    }
    // With nothing to take its place, the damaged save is not moved aside but stays where it was.
    EXPECT_FALSE(base::FolderExists(DataService::DBFileDir() + "/aside"));
}

// Passed over, it would be passed over again at every start.
TEST_F(SaveDatabase, ANoteOfRestoresThatHoldsNoneIsKeptAsideOnce) {
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    const std::string note = DataService::DBFileDir() + "/restored";
    const std::string aside = DataService::DBFileDir() + "/aside";
    // The second text is valid JSON and even names a copy, yet it yields no restore: parsing alone
    // does not make a note usable.
    const char* notes[] = {"not JSON", R"({"copy": "backup"})"};
    for (const char* text : notes) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(base::WriteFileAtomic(note, text));
        ASSERT_TRUE(OpenSave());
        EXPECT_THAT(DBManager::GetDataService()->Restored(), testing::IsEmpty());
        EXPECT_FALSE(base::FileExists(note));
    }
    // Both notes are set aside at the same clock time, 2026-01-03 12:00:00, so the second gets the
    // suffix -2 instead of replacing the first.
    EXPECT_THAT(base::ListFiles(aside),
                ElementsAre(aside + "/restored-20260103-120000", aside + "/restored-20260103-120000-2"));
    EXPECT_EQ(Bytes(aside + "/restored-20260103-120000"), notes[0]);
    EXPECT_EQ(Bytes(aside + "/restored-20260103-120000-2"), notes[1]);
}

TEST_F(SaveDatabase, TheGameSeedsFromItsScrambledConfigurationFile) {
    // InitDataService is called directly because this test is about the configuration file on
    // disk, which does not exist yet, so the first start fails.
    EXPECT_FALSE(DBManager::GetInstance().InitDataService());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("config.tavrin")));

    const std::string path = UpdateUtility::UpdateChecker::DataPath() + "HotUpdate/config.tavrin";
    ASSERT_TRUE(base::WriteFileAtomic(path, EncryptUtils::EncryptByte(config.ToString())));
    ASSERT_TRUE(DBManager::GetInstance().InitDataService());
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 1000);
}

TEST_F(SaveDatabase, AHeroListedTwiceEntersItsDeckOnce) {
    config.Set("defaultHero", base::Json::Array({"machao", "catapult", "machao"}));
    ASSERT_TRUE(OpenSave());
    EXPECT_THAT(TakeErrors(), ElementsAre("already has hero:machao"));
    EXPECT_EQ(HeroGroupInstInfo::byName("Shu deck")->heros(), "machao,catapult");
}

TEST_F(SaveDatabase, AConfigurationWithoutAVersionStopsTheStart) {
    config.Remove("ver");
    EXPECT_FALSE(OpenSave());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no config for key : ver")));
    // A file left behind by the failed start could be taken for an existing save by the next one.
    EXPECT_FALSE(Client().DBFileExist());
}

// A game of this version has every table and column: one that lacks any has lost rows, and the backup still
// holds them.
TEST_F(SaveDatabase, ASaveThatLostAColumnIsDamagedAndItsBackupTakesItsPlace) {
    ASSERT_TRUE(OpenSave());
    ASSERT_TRUE(OpenSave());
    DBManager::Connection().Execute("DROP TABLE HeroInst");
    // The table keeps its name and loses columns, so comparing table names alone would miss the
    // damage. It still counts as lacksTables.
    DBManager::Connection().Execute("CREATE TABLE HeroInst (name varchar primary key, level integer)");
    ASSERT_TRUE(OpenSave());
    ASSERT_EQ(DBManager::GetDataService()->Restored().size(), 1u);
    EXPECT_EQ(DBManager::GetDataService()->Restored().front().damage, SaveFault::lacksTables);
    EXPECT_TRUE(HeroInstInfo::HasHero("machao"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveDatabase, ASecondAccountSeesOnlyItsOwnSave) {
    ASSERT_TRUE(OpenSave());
    const auto firstAccountsHero = HeroInstInfo::byName("machao");
    HeroInstInfo::AddNew("lvbu", true);

    SignIn("u2002");
    ASSERT_TRUE(OpenSave());
    EXPECT_FALSE(HeroInstInfo::HasHero("lvbu"));
    EXPECT_TRUE(HeroGroupInstInfo::byName("Wei deck"));
    // This record was obtained under the first account. A write through it must not land in the
    // second account's save, so it throws.
    EXPECT_THROW(firstAccountsHero->SetLevel(30), std::runtime_error);

    SignIn(kUser);
    ASSERT_TRUE(OpenSave());
    EXPECT_TRUE(HeroInstInfo::HasHero("lvbu"));
}

TEST_F(SaveDatabase, AFailedTransactionTakesBackTheDatabaseTheMirrorAndItsAnnouncements) {
    ASSERT_TRUE(OpenSave());
    const std::string before = DumpSave();
    int announced = 0;
    const auto spendThenFail = [&] {
        ItemInstInfo::RemoveGold(400);
        HeroInstInfo::AddNew("lvbu", true);
        HeroGroupInstInfo::byID(1)->Delete();
        SaveTransaction::OnCommit([&] { announced += 10; });
        throw std::runtime_error("a listener failed");
    };

    EXPECT_THROW(SaveTransaction::Run(spendThenFail), std::runtime_error);
    EXPECT_EQ(DumpSave(), before);
    EXPECT_FALSE(HeroInstInfo::HasHero("lvbu"));

    SaveTransaction::Run([&] {
        ItemInstInfo::AddGold(1);
        // The inner failure is caught here, so the outer transaction goes on. The inner changes
        // and the queued +10 are dropped, while the outer coin and +1 stay: after the commit there
        // are 1000 + 1 = 1001 gold and announced is 1, not 11.
        EXPECT_THROW(SaveTransaction::Run(spendThenFail), std::runtime_error);
        SaveTransaction::OnCommit([&] { ++announced; });
        EXPECT_EQ(announced, 0);
    });
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(DumpSave(), HasSubstr("name=jinbi count=1001"));
}

TEST_F(SaveDatabase, WritingToAClosedSaveIsAnError) {
    ASSERT_TRUE(OpenSave());
    DBManager::CloseDB();
    EXPECT_THROW(ItemInstInfo::AddGold(1), SQLiteException);
    // The refused write leaves the count in memory at 1000, so memory does not run ahead of the
    // file.
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 1000);
}

// Needs no open save, hence no fixture. Key order and quoting differ by table: the sign-in numbers
// become strings, a level keeps star and nextPlayTime as numbers but quotes stage, and a true flag
// is written as the string True.
TEST(SaveMirror, WritesEachTableInItsOwnOrderAndForm) {
    SigninInst day;
    day.name = "3";
    day.day = 3;
    day.resign = 1;
    day.signed_ = 12;
    day.resetMonth = 5;
    LevelInst level;
    level.name = "wei1";
    level.mode = "story";
    level.star = 2;
    level.stage = 4;
    level.nextPlayTime = 63900000000;
    ArchiveInst archive;
    archive.mode = "story";
    archive.records = "r";
    archive.savetime = "t";
    ShopItemInst slot;
    slot.id = 2;
    slot.itemName = "iron";
    slot.bSellOut = true;

    EXPECT_EQ(day.ToJson().ToString(),
              R"({"name":"3","day":"3","resign":"1","signed":"12","resetMonth":"5"})");
    EXPECT_EQ(level.ToJson().ToString(),
              R"({"name":"wei1","star":2,"nextPlayTime":63900000000,"mode":"story","stage":"4"})");
    EXPECT_EQ(archive.ToJson().ToString(), R"({"mode":"story","savetime":"t","records":"r"})");
    EXPECT_EQ(slot.ToJson().ToString(), R"({"id":2,"itemName":"iron","bSellOut":"True"})");
}

}  // namespace
}  // namespace Tavrin::test
