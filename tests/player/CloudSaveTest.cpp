/*
 * Drives the game's client against a peer process over HTTPS and checks both ends: the requests
 * the peer recorded and the files left in the data folder. SetUp signs in and sends the transfer
 * upload, so every test begins with two recorded requests and a server copy for downloads to
 * return. Tests steer the peer through its /peer/ routes, which change that copy with SQL, set a
 * fault or list the requests. Game work moves on only while Settle steps it, so a result is
 * checked after Settle or inside Sent.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "data/store/EncryptUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/web/WebRequest.h"
#include "player/SmallGame.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "support/PeerProcess.h"

namespace Tavrin::test {
namespace {

using base::Json;
using testing::ElementsAre;

// The game against a real HTTPS server, on its second start.
class CloudSave : public OpenGame {
protected:
    void SetUp() override {
        OpenGame::SetUp();
        ASSERT_TRUE(OpenSave());
        peer.emplace("account_server.py", std::vector{PeerFolder()});
        // The address is known only once the peer runs, and both settings must be in place before
        // SignIn makes the first request.
        engine::Settings::Set("accountServer", peer->Address());
        engine::Settings::Set("caFile", PeerFolder() + "/peer.pem");
        SignIn(kUser);
        Settle();
        // This upload is the second recorded request and gives the server the copy that the
        // download tests later change and fetch.
        TavrinClientManager::transferDBFile();
        Settle();
    }

    static std::string PeerFolder() { return engine::Application::DataFolder() + "/peer"; }

    // Plays until no request is on its way.
    static void Settle() {
        while (engine::WebRequest::AnyOnNetwork()) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more step lets the game act on the last answer. That step may itself begin a new
        // request, which Settle does not wait for.
        Step();
    }

    // Talks to the peer directly, without stepping the game, and returns the "data" part of the
    // answer. The form always carries kUser, so the SQL and fault routes act for that account even
    // while the game is signed in as another. These calls do not appear in the peer's list of
    // requests.
    Json AskPeer(const std::string& route, const std::string& field = "unused",
                 const std::string& value = "") {
        engine::WebForm form;
        form.AddField("userID", kUser);
        form.AddField(field, value);
        engine::WebRequest request = engine::WebRequest::Post(peer->Address() + route, form);
        while (!request.IsDone()) std::this_thread::yield();
        return Json::Parse(request.Body())["data"];
    }

    // The flag must be up as soon as the call returns and down again after Settle, whether the
    // download was installed or refused.
    static void Download() {
        Client().DownloadLastDBFile();
        EXPECT_TRUE(Client().IsDownloadingFile());
        Settle();
        EXPECT_FALSE(Client().IsDownloadingFile() || engine::Application::IsBusy());
    }

    // What the game's own start reads, where AfterLogin opens the save.
    void WriteConfigFile() const {
        const std::string path =
            base::JoinPath(UpdateUtility::UpdateChecker::DataPath(), "HotUpdate/config.tavrin");
        ASSERT_TRUE(base::WriteFileAtomic(path, EncryptUtils::EncryptByte(config.ToString())));
    }

    // Both the file and the account in memory must go; with either left, the device would still
    // know its player.
    static void ForgetTheAccount() {
        base::RemoveFile(TavrinClientManager::accountFilePath());
        Client().account().reset();
    }

    static std::string OpenSavePath() { return DBManager::GetDataService()->DbFilePath(); }

    // The field of each file that the uploads begun by `start` send to the route.
    std::vector<std::string> Sent(const std::function<void()>& start,
                                  const std::string& route = "/save/upload",
                                  const std::string& field = "file") {
        // The list holds earlier requests too, so only entries from this index on belong to
        // `start`. Straight after SetUp it is 2, which skips the sign-in and the transfer upload.
        const int before = AskPeer("/peer/requests").Size();
        // Settle can return just after its last step began another request, so it is repeated
        // until the network and the application are both idle.
        start();
        while (engine::WebRequest::AnyOnNetwork() || engine::Application::IsBusy()) Settle();
        const Json requests = AskPeer("/peer/requests");
        std::vector<std::string> sent;
        for (int i = before; i < requests.Size(); ++i) {
            if (requests[i]["route"].Text() == route) sent.push_back(requests[i]["fields"][field].Text());
        }
        return sent;
    }

    std::vector<std::string> UploadDaily() {
        return Sent([] { Client().UploadDailyDBFilesImpl(); });
    }

    // The files that the query of the server's copies sends, on the server's day 2026-01-03.
    std::vector<std::string> QueryDaily() {
        // Whether a file goes depends on the server's answer, so an empty result means the game
        // found no copy of its own to send.
        return Sent([] { Client().StartRoutine(Client().AfterLoginCoroutine()); });
    }

    // A folder outside the account's, where the player keeps files of their own.
    static std::string Mine() {
        const std::string mine = engine::Application::DataFolder() + "/mine";
        EXPECT_TRUE(base::CreateFolders(mine));
        return mine;
    }

    // Empty until SetUp has opened the save; from then on the game and AskPeer share this one
    // process.
    std::optional<PeerProcess> peer;
};

TEST_F(CloudSave, TheTransferUploadIsAPlainDatabase) {
    // Entry 0 is the sign-in, since SetUp settles it before the transfer upload begins.
    const Json upload = AskPeer("/peer/requests")[1];
    EXPECT_EQ(upload["route"].Text(), "/save/upload");
    EXPECT_THAT(upload["fields"].Keys(), ElementsAre("deviceUniqueIdentifier", "accountType", "openid",
                                                     "serverToken", "userID", "file", "filename"));
    EXPECT_EQ(upload["fields"]["serverToken"].Text(), "token-u1001");
    EXPECT_EQ(upload["fields"]["file"].Text(), "upload.sqlite3");
    EXPECT_EQ(upload["fields"]["filename"].Text(), "transfer_v2");
    // The peer reads the upload with plain SQL; the answer is one row with one column.
    EXPECT_EQ(AskPeer("/peer/sql", "sql", "PRAGMA user_version").ToString(), "[[1]]");
    // The upload works from a temporary file, and none may stay behind anywhere in the data
    // folder.
    EXPECT_THAT(base::ListFiles(engine::Application::DataFolder(), true),
                testing::Each(testing::Not(testing::HasSubstr(".upload"))));
    EXPECT_FALSE(Client().InProgress());
}

// The copies of the old save are older than the new one's, whatever count of starts it came with.
TEST_F(CloudSave, ADownloadReplacesTheSaveAndKeepsTheOldOne) {
    // Marks the server's copy, so that 777 after the next start can only have come from the
    // download.
    AskPeer("/peer/sql", "sql", "UPDATE ItemInst SET count = 777 WHERE name = 'jinbi'");
    AskPeer("/peer/sql", "sql", "PRAGMA user_version = 0");
    const auto old = base::ReadFile(DataService::DBFilePath());
    const int oldStarts = DBManager::Connection().UserVersion();
    Download();
    EXPECT_TRUE(base::ReadFile(DataService::BackupFilePathAfterDownload()) == old);
    // Opened without a key, the installed file must fail: the copy travels as a plain database but
    // is stored encrypted.
    EXPECT_THROW(SQLiteConnection(DataService::DBFilePath()).UserVersion(), SQLiteException);
    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 777);
    // The count goes on from the replaced save and not from the 0 set on the server, or the old
    // save's copies would look newer than the new one.
    EXPECT_EQ(DBManager::Connection().UserVersion(), oldStarts + 1);
}

TEST_F(CloudSave, ASpoiledDownloadChangesNothingAndPlayGoesOn) {
    // Each fault is paired with the number of errors it logs. A cooldown or an HTTP 500 logs none;
    // an empty or half file logs one.
    for (const auto& [fault, errors] :
         {std::pair("empty", 1u), {"cooldown", 0u}, {"half", 1u}, {"http500", 0u}}) {
        SCOPED_TRACE(fault);
        // Read afresh on every pass, because the AddGold at the end of the pass before changed the
        // save.
        const auto before = base::ReadFile(DataService::DBFilePath());
        AskPeer("/peer/fault", "kind", fault);
        Download();
        EXPECT_EQ(TakeErrors().size(), errors);
        EXPECT_TRUE(base::ReadFile(DataService::DBFilePath()) == before);
        // A successful change shows that the save is still open and can be written.
        EXPECT_TRUE(ItemInstInfo::AddGold(1));
    }

    // The drops add up: by the second pass LevelInst is gone as well, so "not a save" must be
    // decided before missing tables are named.
    for (const auto& [table, told] :
         {std::pair("LevelInst", "the table LevelInst is missing"), {"ConfigInst", "not a save"}}) {
        AskPeer("/peer/sql", "sql", std::string("DROP TABLE ") + table);
        Download();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(told)));
        // A refused file is turned away before the current save is set aside, so no backup
        // appears.
        EXPECT_FALSE(base::FileExists(DataService::BackupFilePathAfterDownload()));
    }
}

// The first WeChat sign-in of a device plays on a new save; the transfer download then brings in the save
// that another device sent, and a spoiled one leaves the player where they were.
TEST_F(CloudSave, AWechatNewcomerStartsAfreshAndCanTakeInAnotherDevicesSave) {
    // Needed before the sign-in, because the login that follows opens the save and reads this
    // file.
    WriteConfigFile();
    ForgetTheAccount();
    TavrinClientManager::VerifyWechatAuthResult(
        {{"openid", "wx7"}, {"unionid", "un7"}, {"accessToken", "at7"}, {"screen_name", "Wu"}});
    Settle();
    // Loads the account again, so that the checks below cover what was stored and not only what
    // the sign-in left in memory.
    Client().LoadAccount();
    ASSERT_TRUE(Client().account());
    EXPECT_EQ(Client().account()->type, EAccountType::wechat);
    EXPECT_EQ(Client().account()->unionid, "un7");
    // The key, and with it the save's folder, comes from the openid "wx7" and not from the unionid
    // "un7".
    EXPECT_EQ(Client().GetAccountKey(), "wx7");
    ASSERT_TRUE(DBManager::IsOpen());
    EXPECT_EQ(OpenSavePath(), DataService::DBFilePathOfAccount("wx7"));
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 1000);

    AskPeer("/peer/sql", "sql", "UPDATE ItemInst SET count = 777 WHERE name = 'jinbi'");
    // Its openid is kUser, so the transfer asks for the copy that SetUp uploaded and the line
    // above marked.
    const AccountInfo elsewhere{.type = EAccountType::wechat, .accessToken = "at1", .openid = kUser};
    // The fault spoils one download only: the second attempt below succeeds without clearing it.
    AskPeer("/peer/fault", "kind", "half");
    Client().StartRoutine(Client().DownloadTransferSave(elsewhere));
    Settle();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Client().GetAccountKey(), "wx7");
    EXPECT_TRUE(DBManager::IsOpen() && ItemInstInfo::AddGold(1));

    // Taken after the AddGold above, so these are the final bytes of the newcomer's save.
    const auto newcomersSave = base::ReadFile(DataService::DBFilePathOfAccount("wx7"));
    const auto oldSave = base::ReadFile(DataService::DBFilePathOfAccount(kUser));
    Client().StartRoutine(Client().DownloadTransferSave(elsewhere));
    Settle();
    EXPECT_FALSE(Client().IsDownloadingFile());
    // Only a download that was installed switches the account; the spoiled one left it at "wx7".
    EXPECT_EQ(Client().GetAccountKey(), kUser);
    EXPECT_EQ(OpenSavePath(), DataService::DBFilePathOfAccount(kUser));
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 777);
    // The replaced save is backed up in kUser's own folder, while the newcomer's save keeps its
    // bytes.
    EXPECT_TRUE(base::ReadFile(DataService::BackupAfterDownloadOfAccount(kUser)) == oldSave);
    EXPECT_TRUE(base::ReadFile(DataService::DBFilePathOfAccount("wx7")) == newcomersSave);
}

// Support receives every file of the account's folder by its place in it, and can send a save back.
TEST_F(CloudSave, SupportGetsTheWholeFolderAndCanSendASaveBack) {
    Client().UploadDBFileDir(nullptr, nullptr);
    Settle();
    std::vector<std::string> names;
    for (const Json& request : AskPeer("/peer/requests").Items()) {
        if (request["route"].Text() == "/save/support/upload")
            names.push_back(request["fields"]["filename"].Text());
    }
    // Names are relative to the account's folder, and files lying directly in it come before those
    // of its subfolder.
    EXPECT_THAT(names, ElementsAre("backup", "tavrin", "tavrin.tmp", "daily/20260103"));
    // The transfer upload gave 1 here, so the peer's SQL now works on a file from the support
    // upload.
    EXPECT_EQ(AskPeer("/peer/sql", "sql", "PRAGMA user_version").ToString(), "[[0]]");
    EXPECT_THAT(base::ListFiles(engine::Application::DataFolder(), true),
                testing::Each(testing::Not(testing::HasSubstr(".upload"))));
    EXPECT_FALSE(Client().InProgress());

    AskPeer("/peer/sql", "sql", "UPDATE ItemInst SET count = 555 WHERE name = 'jinbi'");
    const auto old = base::ReadFile(DataService::DBFilePath());
    Client().DownloadSupportSave(nullptr);
    Settle();
    EXPECT_FALSE(Client().InProgress() || Client().IsDownloadingFile());
    EXPECT_TRUE(base::ReadFile(DataService::BackupFilePathAfterDownload()) == old);
    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(ItemInstInfo::GetItemCount("jinbi"), 555);
}

// The player's own files may be named like days, and even be copies of this save: only the game's copies go.
TEST_F(CloudSave, TheDailyUploadSendsOnlyTheGamesOwnCopiesAndFollowsNoLink) {
    namespace fs = std::filesystem;
    const std::string daily = DataService::DailyBackupDirectory();
    const std::string mine = Mine();
    // A true copy of the save under a day's name: its content would pass, so only its place can
    // keep it from being sent.
    fs::copy_file(DataService::DBFilePath(), mine + "/20260101");
    ASSERT_TRUE(base::WriteFileAtomic(mine + "/20260102", "my notes"));
    const auto minesBefore = base::ListFiles(mine);

    fs::create_symlink(mine + "/20260101", daily + "/20260101");
    // The opposite case: a regular file in the right place whose content is wrong.
    ASSERT_TRUE(base::WriteFileAtomic(daily + "/20260102", "not a save"));
    EXPECT_THAT(UploadDaily(), ElementsAre("20260103"));

    // remove_all deletes the link 20260101 itself and does not touch the file in `mine` that it
    // leads to.
    fs::remove_all(daily);
    fs::create_symlink(mine, daily);
    EXPECT_THAT(UploadDaily(), testing::IsEmpty());
    // Nothing was added or removed through the linked folder, and the next check covers the
    // content of the notes.
    EXPECT_EQ(base::ListFiles(mine), minesBefore);
    EXPECT_EQ(base::ReadFile(mine + "/20260102"), "my notes");
}

// The server lacks the day's copy: only the game's own copy of that day goes, whatever lies in its place.
TEST_F(CloudSave, TheDaysCopyIsSentOnlyWhenTheGameMadeIt) {
    namespace fs = std::filesystem;
    Client().AfterLogin();
    Settle();
    const std::string daily = DataService::DailyBackupDirectory();
    const std::string today = daily + "/20260103";
    const std::string mine = Mine();
    // The game's real copy waits in `mine`, so that the last step can put the same bytes back.
    fs::rename(today, mine + "/20260103");
    ASSERT_TRUE(base::WriteFileAtomic(mine + "/notes", "my notes"));
    const auto minesBefore = base::ListFiles(mine);

    // The link leads to the real copy, so following it would find valid content and send it.
    fs::create_symlink(mine + "/20260103", today);
    EXPECT_THAT(QueryDaily(), testing::IsEmpty());
    EXPECT_TRUE(base::IsLink(today));
    fs::remove(today);
    fs::copy_file(mine + "/notes", today);
    EXPECT_THAT(QueryDaily(), testing::IsEmpty());
    fs::remove_all(daily);
    // Now the folder is the link and holds the real 20260103, so checking only the file itself
    // would not be enough.
    fs::create_symlink(mine, daily);
    EXPECT_THAT(QueryDaily(), testing::IsEmpty());
    EXPECT_EQ(base::ListFiles(mine), minesBefore);
    // Foreign files are passed over silently; they do not count as errors.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Removes only the link; `mine` and its files stay.
    fs::remove(daily);
    ASSERT_TRUE(base::CreateFolders(daily));
    fs::copy_file(mine + "/20260103", today);
    // The same bytes go once they are a regular file in a real folder, which shows that the server
    // lacked the day all along and that the refusals above came from the game.
    EXPECT_THAT(QueryDaily(), ElementsAre("20260103"));
}

// Support gets every file of the account's folder, and nothing that a link there leads to.
TEST_F(CloudSave, TheSupportUploadFollowsNoLink) {
    namespace fs = std::filesystem;
    const std::string mine = Mine();
    fs::copy_file(DataService::DBFilePath(), mine + "/tavrin");
    const auto minesBefore = base::ListFiles(mine);
    // Three kinds of link: to a folder, to a file, and to a folder one level down. Followed, they
    // would add names such as "elsewhere/tavrin", "linked" or "daily/inner/tavrin".
    fs::create_symlink(mine, DataService::DBFileDir() + "/elsewhere");
    fs::create_symlink(mine + "/tavrin", DataService::DBFileDir() + "/linked");
    fs::create_symlink(mine, DataService::DailyBackupDirectory() + "/inner");

    EXPECT_THAT(Sent([] { Client().UploadDBFileDir(nullptr, nullptr); }, "/save/support/upload", "filename"),
                ElementsAre("backup", "tavrin", "tavrin.tmp", "daily/20260103"));
    EXPECT_EQ(base::ListFiles(mine), minesBefore);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CloudSave, ACertificateOfAnotherAuthorityIsRefused) {
    engine::Settings::Set("caFile", PeerFolder() + "/stranger.pem");
    SignIn("u2002");
    Settle();
    // The sign-in as u2002 could not reach the server, so the earlier account stays.
    EXPECT_EQ(Client().GetAccountKey(), kUser);

    // AskPeer goes through the same web requests and needs the right authority again before it can
    // read the list.
    engine::Settings::Set("caFile", PeerFolder() + "/peer.pem");
    // Still the two requests of SetUp: the refused connection delivered none.
    EXPECT_EQ(AskPeer("/peer/requests").Size(), 2);
}

}  // namespace
}  // namespace Tavrin::test
