/*
 * Tests what the engine keeps on disk and asks of the system: preferences, the device id, the
 * folder lock, opened addresses, locales, settings and host calls. The temporary data folder lives
 * as long as the test, so a Restart clears the engine's state but finds the same files again.
 * Files are damaged by writing over them. Expected errors are taken and checked, since one left in
 * the list fails the test at its end.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/Files.h"
#include "engine/EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PlatformTest : public EngineTest {
protected:
    void SetUp() override { Restart(); }

    // The base SetUp resets the whole engine, so the data folder has to be named again after it,
    // not before. Errors logged earlier stay in the list across a restart.
    void Restart() {
        EngineTest::SetUp();
        Application::UseDataFolder(folder_.Path());
    }

    std::string InDataFolder(std::string_view name) const { return base::JoinPath(folder_.Path(), name); }

    TemporaryFolder folder_;
};

TEST_F(PlatformTest, PreferencesOutliveTheRunAndKeepTheirKind) {
    Preferences::SetInt("count", -7);
    // A third has no short decimal form, so the exact comparison below shows that no digit is lost
    // on the way through the file.
    Preferences::SetFloat("volume", 1.0f / 3);
    Preferences::SetString("name", "赵云 \"12\"");
    Preferences::SetString("blank", "");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f / 3);
    EXPECT_EQ(Preferences::GetString("name"), "赵云 \"12\"");
    EXPECT_EQ(Preferences::GetString("blank", "fallback"), "");
    // A key of another kind reads as missing: the number is not turned into text.
    EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PlatformTest, DamagedPreferencesAreReportedOnceAndSetAside) {
    // The file is written after the data folder was chosen and before the first read, which still
    // has to notice the damage. The text goes wrong on its second line, and the message must name
    // that line.
    ASSERT_TRUE(base::WriteFileAtomic(InDataFolder("preferences.json"), "{\n\"a\": oops"));

    EXPECT_EQ(Preferences::GetInt("a", 5), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("preferences.json"), HasSubstr("line 2"))));
    EXPECT_TRUE(base::FileExists(InDataFolder("preferences.json.damaged")));
    EXPECT_TRUE(Preferences::WereReset());
    Preferences::ForgetReset();
    EXPECT_FALSE(Preferences::WereReset());
    // The damaged file was moved aside, so the new run starts without it and logs no second error;
    // TearDown would fail on one.
    Restart();
    EXPECT_EQ(Preferences::GetInt("a", 5), 5);
    EXPECT_FALSE(Preferences::WereReset());
}

TEST_F(PlatformTest, TheDeviceIdSurvivesRestartsAndIsNeverAPath) {
    const std::string id = Device::UniqueId();
    // Clearing the preferences must leave the id alone, as it is kept in a file of its own.
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);

    ASSERT_TRUE(base::WriteFileAtomic(InDataFolder("device-id"), "../elsewhere"));
    Restart();
    EXPECT_TRUE(base::IsSinglePathElement(Device::UniqueId()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("device-id")));
}

// The finder answers for the game, which knows whose id it was.
TEST_F(PlatformTest, ALostDeviceIdIsAskedForBeforeANewOneIsDrawn) {
    // A restart makes the engine read the id from the file again instead of remembering it, so
    // each call plays a new run with another answer ready.
    const auto restartFinding = [&](const std::string& found) {
        Restart();
        Device::SetLostIdFinder([=] { return std::optional(found); });
    };
    const std::string path = InDataFolder("device-id");
    restartFinding("g1");
    EXPECT_EQ(Device::UniqueId(), "g1");
    EXPECT_EQ(base::ReadFile(path), "g1\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    ASSERT_TRUE(base::WriteFileAtomic(path, ""));
    restartFinding("g2");
    EXPECT_EQ(Device::UniqueId(), "g2");

    // A sound id is kept, and an answer that is no id is not taken.
    restartFinding("g3");
    EXPECT_EQ(Device::UniqueId(), "g2");
    ASSERT_TRUE(base::WriteFileAtomic(path, "../g2"));
    restartFinding("../g4");
    EXPECT_TRUE(base::IsSinglePathElement(Device::UniqueId()));
    EXPECT_NE(Device::UniqueId(), "g2");
    // Only the last case draws a new id, so one error is expected: neither a found id nor a kept
    // one is logged as an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("drawing a new one")));
}

TEST_F(PlatformTest, ADataFolderServesOneGameAtATime) {
    EXPECT_TRUE(Application::DataFolderKeepsOthersOut());
    EXPECT_THAT([&] { LockedFolder second(folder_.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The lock file can be deleted under a running game, and made anew by another.
    ASSERT_TRUE(base::RemoveFile(InDataFolder("lock")));
    EXPECT_THAT([&] { LockedFolder second(folder_.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The reset lets go of the folder, so the attempt after it succeeds in the same process where
    // the two before it failed.
    ResetEverything();
    EXPECT_NO_THROW(LockedFolder{folder_.Path()});
}

TEST_F(PlatformTest, OnlyWebMailAndStoreAddressesAreOpened) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url, const std::shared_ptr<UrlOpening>& opening) {
        opened.push_back(url);
        opening->Opened();
    });
    // Some of the characters after the question mark mean something to a shell; the address must
    // arrive unchanged.
    const std::string openable = "https://example.org/?a=$(id)";
    for (const std::string& url :
         std::vector<std::string>{openable, "file:///etc/passwd", "--help", "/bin/sh", ""}) {
        const std::shared_ptr<const UrlOpening> opening = Application::OpenUrl(url);
        EXPECT_FALSE(opening->IsPending()) << url;
        // A refused address has failed by the time the call returns and does not get to the
        // opener.
        EXPECT_EQ(opening->Failure().has_value(), url != openable) << url;
    }
    EXPECT_THAT(opened, ElementsAre(openable));
}

// Without a program that opens addresses, or with one that fails, the opening fails and says why.
TEST_F(PlatformTest, AnAddressThatCannotBeOpenedIsToldAsFailed) {
    Application::SetUrlOpener({});
    EXPECT_THAT(Application::OpenUrl("https://example.org/")->Failure(),
                testing::Optional(HasSubstr("nothing here opens addresses")));

    const TemporaryFolder programs;
    const std::string failing = base::JoinPath(programs.Path(), "failing");
    ASSERT_TRUE(base::CreateFolders(failing));
    ASSERT_TRUE(base::WriteFileAtomic(base::JoinPath(failing, "xdg-open"), "#!/bin/sh\nexit 3\n"));
    ASSERT_EQ(chmod(base::JoinPath(failing, "xdg-open").c_str(), 0700), 0);
    // A copy, because setenv may invalidate the text that getenv points to.
    const std::string path = std::getenv("PATH");
    // PATH is cut to one folder, so the lookup finds either the script that ends with 3 or
    // nothing, since the outer folder holds only the folder called failing.
    for (const auto& [folder, why] :
         {std::pair<std::string, std::string>(failing, "xdg-open ended with status 3"),
          {programs.Path(), "xdg-open cannot be started: No such file or directory"}}) {
        ASSERT_EQ(setenv("PATH", folder.c_str(), 1), 0);
        const auto opening = std::make_shared<UrlOpening>();
        Device::OpenInBrowser("https://example.org/", opening);
        // The outcome may come after the call returns, so this waits for it, up to 500 * 10 ms = 5
        // seconds.
        for (int tries = 0; tries < 500 && opening->IsPending(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(opening->Failure(), why);
    }
    setenv("PATH", path.c_str(), 1);
}

TEST_F(PlatformTest, LocalesNameALanguage) {
    // A script in the name decides before the region: zh-Hans-HK is simplified. The whole language
    // part counts, so kok is not taken for ko, which is Korean.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_GB.UTF-8", SystemLanguage::English},
        {"ja_JP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"kok_IN", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST_F(PlatformTest, TheLocaleSettingTakesTheGamesCodesAndNamesAValueItCannotUse) {
    const std::pair<const char*, SystemLanguage> codes[] = {
        {"kr", SystemLanguage::Korean},
        {"JP", SystemLanguage::Japanese},
        {"cht", SystemLanguage::ChineseTraditional},
        {"chs", SystemLanguage::ChineseSimplified},
        {"sp", SystemLanguage::Spanish},
        {"en", SystemLanguage::English},
        {"ko_KR", SystemLanguage::Korean},
    };
    for (const auto& [value, language] : codes) {
        Settings::Set("locale", value);
        EXPECT_EQ(Device::Language(), language) << value;
        EXPECT_EQ(Device::LocaleProblem(), std::nullopt) << value;
    }

    setenv("LC_ALL", "es_ES.UTF-8", 1);
    // A value that names no language falls back to the system's locale, here LC_ALL, and is told
    // as a problem rather than dropped in silence.
    Settings::Set("locale", "klingon");
    EXPECT_EQ(Device::Language(), SystemLanguage::Spanish);
    EXPECT_THAT(Device::LocaleProblem().value_or(""), HasSubstr("locale=klingon"));
    Settings::Set("locale", "");
    EXPECT_EQ(Device::Language(), SystemLanguage::Spanish);
    EXPECT_EQ(Device::LocaleProblem(), std::nullopt);
    unsetenv("LC_ALL");
}

// appconfig.ini lists every key, and leaves empty those whose default the code works out.
TEST_F(PlatformTest, AnEmptyOrMissingSettingReadsAsItsDefault) {
    Settings::Set("startScene", "");
    Settings::Set("mode", "test");
    EXPECT_EQ(Settings::Get("startScene", "Start"), "Start");
    EXPECT_EQ(Settings::Get("no such setting", "Start"), "Start");
    EXPECT_EQ(Settings::Get("mode", "product"), "test");
    EXPECT_EQ(Settings::Get("startScene"), "");
    EXPECT_TRUE(Settings::Has("startScene"));
}

TEST_F(PlatformTest, HostCallsFailUntilThereIsAHost) {
    EXPECT_THROW(HostBridge::CallStatic("Util", "add", {1}), HostError);
    // The host answers with the names it was called by, which shows that target and member both
    // arrive.
    HostBridge::SetHost([](const HostCall& call) -> HostValue { return call.target + "." + call.member; });
    EXPECT_EQ(HostBridge::CallStatic("Util", "add", {1}), HostValue("Util.add"));
}

}  // namespace
}  // namespace engine
