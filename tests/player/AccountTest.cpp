#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "engine/web/WebRequest.h"
#include "player/SmallGame.h"
#include "player/account/UserDataManager.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"

namespace Tavrin::test {
namespace {

using base::DateTime;
using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;

using Answer = std::optional<std::optional<std::string>>;

engine::Routine AskVersion(Answer* answer) {
    *answer = co_await TavrinClientManager::instance()->getServerVersion();
}

class Account : public SmallGame {
protected:
    // From now on the route gives this body, and its requests are kept.
    void Reply(const std::string& route, const std::string& body) {
        engine::WebRequest::Serve(route, [this, body](const engine::HttpRequest& request) {
            requests.push_back(request);
            return engine::HttpReply::Ok(body);
        });
    }

    void ReplyData(const std::string& route, const std::string& data) {
        Reply(route, R"({"code": 200, "data": )" + data + "}");
    }

    // A plain copy of a save with this much gold.
    std::string CloudSaveWithGold(int gold) {
        EXPECT_TRUE(OpenSave());
        ItemInstInfo::SetCount("jinbi", gold);
        const std::string bytes =
            SaveFiles::ReadDecrypted(DataService::DBFilePath(), DataService::GenerateDBKey(kUser));
        ItemInstInfo::SetCount("jinbi", 1000);
        return bytes;
    }

    int GoldAfterRestart() { return OpenSave() ? ItemInstInfo::GetItemCount("jinbi") : -1; }

    std::vector<engine::HttpRequest> requests;
};

TEST_F(Account, TheAccountFileHoldsItsFifteenKeysInOrder) {
    Client().account()->language = eLocalLanguage::kr;
    SignIn("u2002");
    const std::string key = base::FromHex("6d69726f766c354441544156616c383831333f3230373435").value();
    const Json file =
        Json::Parse(base::AesEcbDecrypt(key, base::ReadFile(Client().accountFilePath()).value()).value());
    EXPECT_THAT(file.Keys(), ElementsAre("type", "screen_name", "accessToken", "openid", "name", "unionid",
                                         "userID", "deviceID", "lastFileName", "lastLogin", "serverToken",
                                         "language", "lastSaveTime", "lastLoadTime", "locked"));
    Client().LoadAccount();
    EXPECT_EQ(Client().GetAccountKey(), "u2002");
    EXPECT_EQ(Client().account()->language, eLocalLanguage::kr);

    ASSERT_TRUE(
        base::WriteFileAtomic(Client().accountFilePath(), base::AesEcbEncrypt(key, R"({"userID": "../x"})")));
    Client().LoadAccount();
    EXPECT_FALSE(Client().account());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// An account that opened before keeps its folder, whatever a sign-in would refuse now.
TEST_F(Account, AStoredAccountIsKeptWhenItsFolderIsThere) {
    for (const auto& [key, kept] : {std::pair<std::string, bool>(".u1", true),
                                    {std::string(200, 'c'), true},
                                    {"HotUpdate", true},
                                    {"account.json", false}}) {
        Client().account() = AccountInfo{.openid = key, .userID = key};
        ASSERT_TRUE(Client().SaveAccount());
        if (key != "account.json") ASSERT_TRUE(base::CreateFolders(DataService::FolderOfAccount(key)));
        Client().LoadAccount();
        EXPECT_EQ(Client().account().has_value(), kept) << key;
        if (kept) EXPECT_EQ(Client().GetAccountKey(), key);
        TakeErrors();
    }
}

// What the data folder itself uses cannot name an account's folder; any other name that it takes can.
TEST_F(Account, AUserIdNamesAFolderThatTheDataFolderHasNoUseFor) {
    ASSERT_TRUE(base::WriteFileAtomic(base::JoinPath(engine::Application::DataFolder(), "notes.txt"), "x"));
    ASSERT_TRUE(base::CreateFolders(base::JoinPath(engine::Application::DataFolder(), "u7")));
    for (const auto& [key, names] : {std::pair<std::string, bool>(".u1", true),
                                     {std::string(255, 'a'), true},
                                     {"u7", true},
                                     {"john..smith", true},
                                     {"v1..2", true},
                                     {std::string(256, 'a'), false},
                                     {"Account.JSON", false},
                                     {"HOTUPDATE", false},
                                     {"notes.txt", false},
                                     {"..", false},
                                     {".", false},
                                     {"a/b", false},
                                     {"a\\b", false},
                                     {"a\tb", false},
                                     {"", false}}) {
        EXPECT_EQ(DataService::CanNameFolder(key), names) << key.substr(0, 20);
    }
}

// A code is read by its value, written as text or as a number in any form. A reply without data counts as
// none: the version then comes a second later, as after any other failure.
TEST_F(Account, TheVersionNeedsTheCodeOfOkAndData) {
    const struct {
        const char* reply;
        std::optional<std::string> version;
    } cases[] = {
        {R"({"code": "200", "data": {"version": "1.2"}})", "1.2"},
        {R"({"code": 200, "data": {"version": 1.5}})", "1.5"},
        {R"({"code": 200.0, "data": {"version": "1.2"}})", "1.2"},
        {R"({"code": 2e2, "data": {"version": "1.2"}})", "1.2"},
        {R"({"code": 200.00, "data": {"version": "1.2"}})", "1.2"},
        {R"({"code": 200.5, "data": {"version": "1.2"}})", std::nullopt},
        {R"({"code": 200})", std::nullopt},
        {R"({"code": 200, "data": null})", std::nullopt},
        {R"({"code": 200, "data": {"version": ["1", "2"]}})", std::nullopt},
        {R"({"code": 4294967496, "data": {"version": "1.2"}})", std::nullopt},
        {R"({"code": "ok", "data": {"version": "1.2"}})", std::nullopt},
    };
    for (const auto& [reply, version] : cases) {
        Reply("/version", reply);
        Answer answer;
        Client().StartRoutine(AskVersion(&answer));
        Pass(0.5f);
        EXPECT_EQ(answer.has_value(), version.has_value()) << reply;
        Pass(1);
        ASSERT_TRUE(answer) << reply;
        EXPECT_EQ(*answer, version) << reply;
        TakeErrors();
    }
}

TEST_F(Account, AWrongKeyIsLeftToTheCallerToReport) {
    ASSERT_TRUE(OpenSave());
    const std::string copy = DataService::DBFilePath() + ".copy";
    SaveFiles::Copy(DataService::DBFilePath(), copy);
    EXPECT_THROW(SaveFiles::ProcessBeforeEncrypt(copy, DataService::GenerateDBKey("someone else")),
                 std::exception);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_NO_THROW(SaveFiles::ProcessBeforeEncrypt(copy, DataService::GenerateDBKey(kUser)));
}

TEST_F(Account, ARefusedLoginStoresNothing) {
    for (const char* reply :
         {R"({"code": 200, "data": {"userID": "../x"}})", R"({"code": 200, "data": {"userID": ""}})",
          R"({"code": 200, "data": {"userID": "u2", "locked": true}})", R"({"code": 200})",
          R"({"code": 213, "data": {"userID": "u2"}})", ""}) {
        Reply("/auth/verify", reply);
        SignIn("u2");
        EXPECT_EQ(Client().GetAccountKey(), kUser) << reply;
        EXPECT_FALSE(base::FileExists(Client().accountFilePath())) << reply;
        TakeErrors();
    }
}

TEST_F(Account, LoginDownloadsOnlyForAnAccountWithoutASave) {
    Reply("/save/download", CloudSaveWithGold(777));
    for (const auto& [user, gold] : {std::pair(kUser, 1000), {"elsewhere", 777}}) {
        ReplyData("/auth/verify", Json::Object({{"userID", user}, {"lastFileName", "cloud"}}).ToString());
        Client().account().reset();
        SignIn(user);
        Step(3);
        EXPECT_FALSE(Client().IsDownloadingFile());
        EXPECT_EQ(GoldAfterRestart(), gold);
    }
}

TEST_F(Account, TheServerClockMovesByWholeHours) {
    EXPECT_FALSE(Client().GetServerLocalTime());
    engine::Clock::Set(DateTime(2026, 1, 3, 12), base::TimeSpan(5, 30, 0));
    ReplyData("/epoch", R"({"utcOffset": -330})");
    Client().AfterLogin();
    Pass(61);
    EXPECT_EQ(Client().GetServerLocalTime()->ToString("yyyy-MM-dd HH:mm"), "2026-01-03 02:01");
}

TEST_F(Account, AClaimedGiftIsGrantedAndTheListAskedForAgain) {
    ASSERT_TRUE(OpenSave());
    ReplyData("/ActivationCode/GetActivationCodeItems",
              R"([{"Name": "jinbi", "Count": 5}, {"Name": "iron", "Count": 1}])");
    std::vector<std::string> heard;
    Client().ActivationCodeCallback = [&](const Json& gifts) { heard.push_back(gifts.ToString()); };
    engine::WebForm form;
    form.AddField("ID", "g1");
    Client().GetActivationCodeItem(form);
    EXPECT_TRUE(engine::Application::IsBusy());
    Step(5);
    EXPECT_EQ(requests.at(0).form->UrlEncoded(), "ID=g1&openid=u1001&UserID=u1001");
    EXPECT_EQ(ItemInstInfoBase::GetItemCount("jinbi") + ItemInstInfoBase::GetItemCount("iron"), 1005 + 4);
    EXPECT_THAT(heard, ElementsAre("null", "[]"));
    EXPECT_FALSE(engine::Application::IsBusy());
}

TEST_F(Account, TheDailyCopyIsUploadedUnlessTheServerHasIt) {
    ASSERT_TRUE(OpenSave() && OpenSave());
    SetServerTime(DateTime(2026, 1, 3, 13));
    ReplyData("/save/upload", R"({"lastSaveTime": 1767441600000, "lastFileName": "20260103"})");
    for (const auto& [files, uploaded] :
         {std::pair(R"(["20260103"])", ""), {R"(["20260102"])", "20260103"}}) {
        Reply("/save/status", std::string(R"({"files": )") + files + "}");
        Client().StartRoutine(Client().AfterLoginCoroutine());
        Pass(1);
        EXPECT_EQ(Client().account()->lastFileName, uploaded);
    }
    EXPECT_FALSE(requests.back().form->Find("filename"));
}

// With no save open, the query of the server's copies sends the save itself, as the transfer does; neither
// sends what a link in its place leads to.
TEST_F(Account, TheSaveIsSentOnlyWhenItIsNoLink) {
    namespace fs = std::filesystem;
    const std::string mine = engine::Application::DataFolder() + "/mine";
    ASSERT_TRUE(base::CreateFolders(mine) && base::CreateFolders(DataService::DBFileDir()));
    SQLiteConnection(mine + "/tavrin", DataService::GenerateDBKey(kUser)).SetUserVersion(7);
    const auto minesBefore = base::ReadFile(mine + "/tavrin");
    fs::create_symlink(mine + "/tavrin", DataService::DBFilePath());
    SetServerTime(DateTime(2026, 1, 3, 13));
    Reply("/save/status", R"({"files": []})");
    ReplyData("/save/upload", R"({"lastSaveTime": 1767441600000, "lastFileName": "20260103"})");
    const auto sent = [&](const std::function<void()>& start) {
        requests.clear();
        start();
        Pass(1);
        std::vector<std::string> files;
        for (const auto& request : requests) {
            for (const auto& field : request.form->Fields()) {
                if (field.IsFile()) files.push_back(field.fileName);
            }
        }
        return files;
    };
    const auto query = [&] { Client().StartRoutine(Client().AfterLoginCoroutine()); };

    EXPECT_THAT(sent(query), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(sent(&TavrinClientManager::transferDBFile), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tavrin: a link, which the game does not follow")));
    EXPECT_FALSE(base::FileExists(engine::Application::DataFolder() + "/upload.sqlite3"));
    EXPECT_TRUE(base::IsLink(DataService::DBFilePath()));
    EXPECT_EQ(base::ReadFile(mine + "/tavrin"), minesBefore);

    fs::remove(DataService::DBFilePath());
    fs::copy_file(mine + "/tavrin", DataService::DBFilePath());
    EXPECT_THAT(sent(query), ElementsAre("tavrin"));
}

TEST_F(Account, SupportGetsEveryReadableFileOfTheFolder) {
    ASSERT_TRUE(OpenSave() && OpenSave());
    ASSERT_TRUE(base::WriteFileAtomic(DataService::DBFileDir() + "/notes", std::string(2000, 'x')));
    ReplyData("/save/support/upload", "{}");
    for (int press = 0; press < 2; ++press) Client().UploadDBFileDir(nullptr, nullptr);
    Pass(1);

    std::vector<std::string> names;
    for (const auto& request : requests) names.push_back(request.form->Find("filename").value());
    EXPECT_THAT(names, ElementsAre("backup", "tavrin", "tavrin.tmp", "daily/20260103"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("not a database")));
    EXPECT_EQ(base::ListFiles(DataService::DBFileDir(), true).size(), 5u);
    EXPECT_FALSE(Client().InProgress());
}

TEST_F(Account, ASupportDownloadReplacesEvenADamagedSaveAndOverlapsNoOther) {
    Reply("/save/", CloudSaveWithGold(777));
    DBManager::CloseDB();
    const std::string damaged(5000, 'x');
    ASSERT_TRUE(base::WriteFileAtomic(DataService::DBFilePath(), damaged));
    Client().DownloadSupportSave(nullptr);
    Client().DownloadDBFileImpl();
    Pass(2);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(base::ReadFile(DataService::BackupFilePathAfterDownload()), damaged);
    EXPECT_EQ(GoldAfterRestart(), 777);
}

TEST_F(Account, BindingWechatCarriesTheSaveOverOrLeavesTheGuestPlaying) {
    ASSERT_TRUE(OpenSave());
    ItemInstInfo::SetCount("jinbi", 555);
    ReplyData("/auth/bind", "{}");
    ASSERT_TRUE(
        base::WriteFileAtomic(DataService::FolderOfAccount("blocked"), "a file where the folder belongs"));
    for (const char* openid : {"../wx", "blocked"}) {
        TavrinClientManager::VerifyWechatBindResult({{"openid", openid}});
        Step(3);
        EXPECT_EQ(Client().GetAccountKey(), kUser);
        EXPECT_TRUE(ItemInstInfo::AddGold(1));
    }
    // Neither can name a folder, so neither is tried.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    std::thread([] {
        TavrinClientManager::VerifyWechatBindResult({{"openid", "wx1"}, {"unionid", "un1"}});
    }).join();
    Step(4);
    EXPECT_THAT(requests.back().form->UrlEncoded(),
                testing::StartsWith("openid=wx1&unionid=un1&ACCESS_TOKEN=&device"));
    EXPECT_FALSE(DBManager::IsOpen());
    Client().LoadAccount();
    EXPECT_EQ(Client().GetAccountKey(), "wx1");
    EXPECT_EQ(GoldAfterRestart(), 557);
    EXPECT_TRUE(base::FileExists(DataService::DBFilePathOfAccount(kUser)));
}

TEST_F(Account, WechatSignInNeedsTheBoundAccount) {
    ReplyData("/auth/verify", "{}");
    TavrinClientManager::VerifyWechatAuthResult({{"openid", "wx1"}});
    TavrinClientManager::VerifyWechatSignInResult({{"openid", kUser}});
    Client().account() = AccountInfo{.type = EAccountType::wechat, .openid = "wx1", .unionid = "un1"};
    TavrinClientManager::VerifyWechatSignInResult({{"openid", "wx2"}});
    EXPECT_TRUE(requests.empty());

    TavrinClientManager::VerifyWechatSignInResult({{"openid", "wx1"}, {"accessToken", "fresh"}});
    Step(3);
    EXPECT_EQ(requests.at(0).form->Find("ACCESS_TOKEN"), "fresh");
    EXPECT_GT(Client().account()->lastLogin, 0);
}

TEST_F(Account, TheRememberedLoginIsProtectedAndABadFileGivesTheDefaults) {
    UserDataManager& files = UserDataManager::GetInstance();
    files.LoadAllData();
    EXPECT_EQ(base::ReadFile(files.gameInfoDataFile()), "");
    files.SetPlayerInfo("0123", "open sesame", "42");
    files.SetNewPlayerLevelPass();
    EXPECT_THAT(base::ReadFile(files.playerAccountFile()).value(), testing::Not(HasSubstr("sesame")));

    files.ThePlayerAccount() = {};
    files.LoadAllData();
    EXPECT_EQ(files.ThePlayerAccount().LoginName + files.ThePlayerAccount().LoginPw, "0123open sesame");
    EXPECT_TRUE(files.TheGameInfoData().bInitialize && files.TheGameInfoData().nNewPlayerLevelPass == 1);

    const std::string otherRecord = base::ReadFile(files.gameInfoDataFile()).value();
    for (const std::string& bytes :
         {otherRecord, std::string("\x02\xff\xff\xff\x7f"), std::string(9000, '\x01')}) {
        ASSERT_TRUE(base::WriteFileAtomic(files.playerAccountFile(), bytes));
        files.LoadAllData();
        EXPECT_FALSE(files.ThePlayerAccount().ClientRegisted());
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

}  // namespace
}  // namespace Tavrin::test
