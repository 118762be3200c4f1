/*
 * Repeats one save operation with the disk failing at a later change each time, and compares what
 * the next start reads with the states before and after a sound run. Every attempt begins from the
 * same snapshot of the account's folder, with the random numbers seeded alike. A kill happens in a
 * forked child, a full disk in the test process itself. KilledRestore uses the same snapshot and
 * kill for a start that has to repair the save.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/Files.h"
#include "player/DiskFaults.h"
#include "player/SmallGame.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"

namespace Tavrin::test {
namespace {

namespace fs = std::filesystem;
using Kind = DiskFaults::Kind;
using Action = std::function<void()>;

// Runs an action with the disk failing at its first change, then at its second, and so on to the last.
// Every time, the next start must find the whole old save or the whole new one.
class SaveCrash : public SmallGame, public testing::WithParamInterface<Kind> {
protected:
    // `prepare` runs before each attempt, with the disk still sound.
    void ExpectAllOrNothing(const Action& prepare, const Action& action) {
        engine::Log::SetEchoLevel(engine::LogLevel::Exception);
        TakeSnapshot();
        // Looking at the state opens the save and so changes its files, which is why the snapshot
        // is put back before the sound run.
        const std::string before = StateAtNextStart();
        RestoreSnapshot();
        prepare();
        action();
        const std::string after = StateAtNextStart();

        int changes = 0;
        // Ends with the first attempt that the fault did not reach. An action of five changes is
        // struck on attempts 0 to 4 and runs through on attempt 5, leaving `changes` at 6.
        for (bool struck = true; struck && !HasFailure(); ++changes) {
            SCOPED_TRACE(changes);
            RestoreSnapshot();
            struck = GetParam() == Kind::Kill ? RunAndKill(changes, prepare, action)
                                              : RunOnFullDisk(changes, prepare, action);
            ExpectSoundBackups();
            // A struck attempt may show either state, but one that ran through must show the new
            // one.
            EXPECT_THAT(StateAtNextStart(), testing::AnyOf(struck ? before : after, after));
        }
        EXPECT_GT(changes, 3) << "the faults never reached the disk";
    }

    void Open() { ASSERT_TRUE(OpenSave()); }

    static std::string Snapshot() { return DataService::FolderOfAccount("snapshot"); }

    static void TakeSnapshot() {
        // Files are copied only while the database is closed, so no connection is writing to them
        // or holds on to a replaced file.
        DBManager::CloseDB();
        // Before the first start the folder may not exist yet, and copying from a missing folder
        // would throw.
        fs::create_directories(DataService::DBFileDir());
        fs::copy(DataService::DBFileDir(), Snapshot(), fs::copy_options::recursive);
    }

    static void RestoreSnapshot() {
        DBManager::CloseDB();
        fs::remove_all(DataService::DBFileDir());
        fs::copy(Snapshot(), DataService::DBFileDir(), fs::copy_options::recursive);
        // The same seed makes every attempt draw the same numbers as the sound run; otherwise its
        // result could not match `after`.
        engine::Random::Seed(7);
    }

    static bool RunAndKill(int changes, const Action& prepare, const Action& action) {
        const pid_t child = fork();
        if (child == 0) {
            // Runs before the fault is armed, so its writes are not counted. RestoreSnapshot
            // closed the database before the fork, so the child shares no open connection with the
            // parent.
            prepare();
            DiskFaults::After(changes, Kind::Kill);
            // _exit ends the child here without running the rest of the test or its clean-up. An
            // action that fails by itself gives 1, which the parent does not accept.
            _exit(engine::Guard(action) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Death by a signal becomes -1 and fails the check below, so a crash is not mistaken for
        // the planned kill.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_THAT(code, testing::AnyOf(0, DiskFaults::kKilled));
        return code == DiskFaults::kKilled;
    }

    bool RunOnFullDisk(int changes, const Action& prepare, const Action& action) {
        prepare();
        DiskFaults::After(changes, Kind::DiskFull);
        // The result is ignored because the action may well fail on a full disk.
        engine::Guard(action);
        // The disk must be mended before the save is dumped or opened again.
        const bool struck = DiskFaults::End();
        TakeErrors();
        // The game plays on, so its mirrors must still be true.
        if (DBManager::IsOpen()) DumpSave();
        return struck;
    }

    static void ExpectSoundBackups() {
        for (const std::string& path :
             {DataService::BackupFilePath(), DataService::DailyBackupDirectory() + "/20260103"}) {
            // A backup may be missing after a fault, but one that exists must open with the key
            // and hold all three heroes.
            if (!base::FileExists(path)) continue;
            SQLiteConnection backup(path, DataService::GenerateDBKey(kUser));
            EXPECT_EQ(backup.ExecuteScalar("SELECT count(*) FROM HeroInst"), "3");
        }
    }

    std::string StateAtNextStart() {
        // Gives the failure as text, so that it shows up in the comparison of states.
        if (!OpenSave()) return "does not open";
        EXPECT_EQ(DBManager::Connection().ExecuteScalar("PRAGMA integrity_check"), "ok");
        return DumpSave();
    }
};

TEST_P(SaveCrash, Seeding) {
    ExpectAllOrNothing([] {}, [this] { (void)OpenSave(); });
}

TEST_P(SaveCrash, BackingUp) {
    // The first start creates the save, so the start under test finds one to back up.
    Open();
    ExpectAllOrNothing([] {}, [this] { (void)OpenSave(); });
}

TEST_P(SaveCrash, RankUp) {
    Open();
    // Restoring the snapshot closed the database, so each attempt has to open it before the hero
    // can be changed.
    ExpectAllOrNothing([this] { Open(); }, [] { HeroInstInfo::byName("machao")->HeroRankUp(); });
}

TEST_P(SaveCrash, UnifyDraw) {
    Open();
    LevelInstInfo::getUnifyLevels(LevelInfo::eDiff::normal);
    // Without a server time the reset would do nothing, and the faults would have no change to
    // strike.
    SetServerTime(base::DateTime(2026, 1, 3, 13));
    ExpectAllOrNothing([this] { Open(); },
                       [] { LevelInstInfo::ResetUnifyLevel(LevelInfo::eDiff::normal, false); });
}

TEST_P(SaveCrash, Download) {
    Open();
    const std::string cloudSave =
        SaveFiles::ReadDecrypted(DataService::DBFilePath(), DataService::GenerateDBKey(kUser));
    // Makes the local save differ from the cloud copy taken above; otherwise the old and the new
    // state could not be told apart.
    ItemInstInfo::AddGold(1);
    ExpectAllOrNothing([this] { Open(); }, [&] { SaveFiles::InstallDownload(cloudSave, kUser); });
}

// A start that restores the save and is killed at any of its writes leaves the restore to be told by the next
// start: that the save was damaged, which copy took its place and where the damaged file is kept.
class KilledRestore : public SaveCrash {};

// A plain TEST_F although the base class takes a parameter: the test calls RunAndKill directly and
// never asks for GetParam.
TEST_F(KilledRestore, IsToldAtTheNextStart) {
    engine::Log::SetEchoLevel(engine::LogLevel::Exception);
    Open();
    // The second start makes the backup from which the damaged save is later restored.
    Open();
    DBManager::CloseDB();
    const std::string save = DataService::DBFilePath();
    // Keeping only the first 4096 bytes gives the damage that is reported below as "cutShort".
    const std::string damaged = base::ReadFile(save).value().substr(0, 4096);
    ASSERT_TRUE(base::WriteFileAtomic(save, damaged));
    TakeSnapshot();

    int changes = 0;
    for (bool struck = true; struck && !HasFailure(); ++changes) {
        SCOPED_TRACE(changes);
        RestoreSnapshot();
        struck = RunAndKill(
            changes, [] {}, [this] { (void)OpenSave(); });
        ASSERT_TRUE(OpenSave());
        const std::vector<Restoration> restored = DBManager::GetDataService()->Restored();
        // Holds for every pass, even the last one, in which the child finished the restore before
        // this start.
        ASSERT_EQ(restored.size(), 1u);
        const Restoration* told = &restored.front();
        EXPECT_EQ(told->copy, "backup");
        EXPECT_EQ(base::EnumName(told->damage), "cutShort");
        // The damaged file must be kept byte for byte, however far the killed start had come.
        EXPECT_TRUE(base::ReadFile(base::JoinPath(DataService::DBFileDir(), told->keptAs)) == damaged);
    }
    EXPECT_GT(changes, 3) << "the kills never reached the disk";
}

// Runs each SaveCrash test once per fault, with the fault's name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Faults, SaveCrash, testing::Values(Kind::Kill, Kind::DiskFull),
                         [](const auto& info) { return info.param == Kind::Kill ? "Killed" : "DiskFull"; });

}  // namespace
}  // namespace Tavrin::test
