/*
 * Drives the objects that live as long as the application, frame by frame, and checks what they do
 * to time, screen, logs, settings, sound and start-up. Most tests put a singleton or a table into
 * a known state, step the engine, and read the result back through static accessors or from a file
 * in the data folder. Frame counts matter throughout, since notices, log writing and table loading
 * happen during a step and not at the call. Several tests call OnUpdateFinish first, because the
 * game's own tick waits for it.
 */
#include <gmock/gmock.h>

#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CombatInstInfo.h"
#include "core/AppConfig.h"
#include "core/AudioMgr.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/Trace.h"
#include "core/debug/GeneratePolygon.h"
#include "core/debug/OutLogBehaviour.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/Tables.h"
#include "data/store/XlsxData.h"
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/UiSound.h"
#include "support/TableRows.h"

namespace Tavrin {
namespace {

using engine::Scene;
using engine::Screen;
using engine::Time;
using testing::HasSubstr;

class AppRootTest : public engine::EngineTest {
protected:
    // Takes two frames, one with the key down and one with it up, so that the same key can be
    // pressed again at once.
    static void Press(char key) {
        for (const bool down : {true, false}) {
            engine::Input::Post(engine::KeyEvent{engine::Key{key}, down});
            Step();
        }
    }

    static std::string LogFile() { return engine::Application::DataFolder() + "/outLog.txt"; }
};

TEST_F(AppRootTest, TableNoticesArriveOnceOnTheNextEvenFrame) {
    GameBehaviour::GetInstance().OnUpdateFinish();
    Tables::addRecord("Score", 1, base::Json::Object({{"points", 0}}));
    // Ends on an even frame whatever the count was: from 10 it steps 2 to 12, from 11 it steps 3
    // to 14. The first step below is then odd and silent, and the second even. The notice for the
    // added record has gone out before anyone listens.
    Step(Time::FrameCount() % 2 + 2);

    int heard = 0;
    Tables::registNotify("Score", 1, [&] { ++heard; });
    Tables::updateRecord("Score", 1, "points", "1");
    // A second change before the notice goes out adds no second call, hence the count of 1 below.
    Tables::updateRecord("Score", 1, "points", "2");
    Step();
    EXPECT_EQ(heard, 0);
    Step();
    EXPECT_EQ(heard, 1);
}

TEST_F(AppRootTest, TheBattleTickReadsTheLastFramesStepAndWaitsForTheData) {
    GameBehaviour::GetInstance();
    // Without OnUpdateFinish the frames pass but the battle's step stays 0.
    Step(2);
    EXPECT_EQ(GameBehaviour::delt(), 0);

    GameBehaviour::GetInstance().OnUpdateFinish();
    float seen = 0;
    // Captures the step as it stands while the tables send their notices, which is a different
    // moment from the end of the frame.
    Tables::registClearTableNotify("Score", [&] { seen = GameBehaviour::delt(); });
    Scene::Get().Step(0.01f);
    Tables::addRecord("Score", 1, base::Json::Object({{"points", 0}}));
    Scene::Get().Step(0.02f);
    // In the 0.02 frame the notice still finds the 0.01 of the frame before. The new step is in
    // place once the frame is over.
    EXPECT_FLOAT_EQ(seen, 0.01f);
    EXPECT_FLOAT_EQ(GameBehaviour::delt(), 0.02f);
}

TEST_F(AppRootTest, DebugKeysSwitchSlowMotionAndPause) {
    GameBehaviour::GetInstance().OnUpdateFinish();
    // Each key is a toggle, so the pairs depend on their order: the second x undoes the first, and
    // f then starts from normal speed.
    for (const auto& [key, scale] : {std::pair{'x', 0.2f}, {'x', 1.0f}, {'f', 0.0f}, {'f', 1.0f}}) {
        Press(key);
        EXPECT_EQ(Time::Scale(), scale) << key;
    }
}

TEST_F(AppRootTest, UnpausingRestoresTheBattlesSpeed) {
    test::AddEmptyTables();
    test::AddRow("Level", {{"name", "field"}});
    const auto level = std::make_shared<LevelComponentBase>();
    level->info = LevelInfo::datas()[0];
    LevelComponentBase::SetActiveComponent(level);
    CombatInstInfo::Set(*level->info);
    // Brings the battle to double speed, so that restoring it can be told from merely going back
    // to 1.
    CombatInstInfo::SwitchTimeScale();

    GameManager::GetInstance().SetPause(true);
    EXPECT_EQ(Time::Scale(), 0);
    GameManager::GetInstance().SetPause(false);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(AppRootTest, LoggingOutDropsEveryListenerAndResetsTheSystems) {
    // Fails the test if the broadcast after the logout still reaches it.
    Messenger::AddListener(Messenger::eEvent::Marquee,
                           Callback<>([] { ADD_FAILURE() << "still listening"; }));
    GameManager::LevelSys().AutoCombat = true;
    GameManager::GetInstance().LogOut();
    Messenger::Broadcast(Messenger::eEvent::Marquee);
    EXPECT_FALSE(GameManager::LevelSys().AutoCombat);
}

TEST_F(AppRootTest, TheDesignResolutionAlternatesAndNeverEnlarges) {
    GameBehaviour::GetInstance();
    Screen::SetResolution(1024, 768);
    GameBehaviour::PlatformSetting();
    EXPECT_EQ(Screen::Size(), engine::Vec2(1024, 768));

    Screen::SetResolution(2400, 1080);
    GameBehaviour::PlatformSetting();
    // 2400 by 1080 brought to a height of 720 is 1600 wide. This call gives one pixel more, and
    // the pause and return below, which set the resolution again, give the 1600.
    EXPECT_EQ(Screen::Size(), engine::Vec2(1601, 720));
    Scene::Get().NotifyPause(true);
    Scene::Get().NotifyPause(false);
    EXPECT_EQ(Screen::Size(), engine::Vec2(1600, 720));
}

TEST_F(AppRootTest, TipsKeepTheLanguageOfTheFirstCall) {
    test::AddEmptyTables();
    test::AddText("UI.damageType", "Deals {0}");
    test::AddText("UI.damageType.sharp", "piercing");
    GameBehaviour::LoadLocalization();
    // Added after the first load, so tips rebuilt by the second one would read "Deals magic".
    test::AddText("UI.damageType.magic", "magic");
    GameBehaviour::LoadLocalization();
    EXPECT_EQ(GameBehaviour::AttackType2Tips().at(EAttackType::puncture), "Deals piercing");
    EXPECT_NE(GameBehaviour::AttackType2Tips().at(EAttackType::magic), "Deals magic");
}

TEST_F(AppRootTest, TheLogFileHoldsThisRunAndTheScreenItsLastErrors) {
    // Stands for an earlier run. The file must begin with this run's first entry, so the old text
    // has to be gone.
    ASSERT_TRUE(base::WriteFileAtomic(LogFile(), "last run\n"));
    OutLogBehaviour::Instance().bPrintlog = true;
    Step();
    DebugManager::Log("switched off");
    engine::Log::Info("news");
    for (int i = 0; i < 11; ++i) DebugManager::LogError("error " + std::to_string(i));
    // The twelfth error, with a line break inside it, which must reach the screen unbroken.
    DebugManager::LogError("error 11\nat its second line");
    Step();
    // These errors are intended. Taking them keeps them from failing the test.
    TakeErrors();

    EXPECT_THAT(*base::ReadFile(LogFile()), testing::StartsWith("news\n\nerror 0\n"));
    // Ten errors, 2 to 11, take two entries each from index 1 on, and entry 0 is left over from
    // the error before them: 21 in all. The two-line message counts as one text.
    EXPECT_EQ(OutLogBehaviour::Instance().ScreenLines().size(), 21u);
    EXPECT_EQ(OutLogBehaviour::Instance().ScreenLines()[1], "error 2");
    EXPECT_THAT(Scene::Get().Find("ErrorList/Lines")->GetComponent<kit::Label>()->Text(),
                HasSubstr("error 11\nat its second line\n"));
}

TEST_F(AppRootTest, AnUnwritableLogIsReportedOnceAndBounded) {
    // A folder in the place of the file makes every attempt to write it fail.
    base::CreateFolders(LogFile());
    OutLogBehaviour::CheckActive();
    Step();
    for (int i = 0; i < 3000; ++i) engine::Log::Info("line");
    Step(10);
    // Ten frames go by with the log unwritable, yet only one error comes of it.
    EXPECT_EQ(TakeErrors().size(), 1u);

    base::RemoveFolder(LogFile());
    Step();
    const std::string log = *base::ReadFile(LogFile());
    // An entry ends in two line breaks, as "news" does in the test above, so 3000 entries kept
    // whole would give at least 6000. The upper bound shows that the backlog is cut, the lower
    // that it is not thrown away.
    EXPECT_THAT(std::ranges::count(log, '\n'), testing::AllOf(testing::Ge(1000), testing::Le(2100)));
}

TEST_F(AppRootTest, TraceWritesOnlyItsChannelsAndMarksTheirLevels) {
    std::vector<std::string> log;
    engine::Log::Listen({this, [&](const engine::LogEntry& entry) { log.push_back(entry.message); }});
    Trace::setUseText(true);
    Trace::Log("before any channel");
    Trace::addMask(1);
    Trace::Log("plain");
    Trace::LogWarning("warned", 2);
    Trace::LogWarning("careful");
    // Channel 33 is let through with only channel 1 opened, while the warning on channel 2 is not.
    Trace::LogError("wrapped", 33);
    TakeErrors();

    EXPECT_THAT(log, testing::ElementsAre("plain", "careful", "wrapped"));
    // The colour marks are in the text for the screen only. The log entries above carry the bare
    // messages.
    EXPECT_EQ(Trace::text(), "plain\n[ffff00]careful[-]\n[ff0000]wrapped[-]\n");
    Trace::Clear();
    EXPECT_EQ(Trace::text(), "");
}

TEST_F(AppRootTest, SettingsAreLoggedWithoutTheirSecrets) {
    std::string log;
    engine::Log::Listen({this, [&](const engine::LogEntry& entry) { log += entry.message + "\n"; }});
    engine::Settings::Set("mode", "2");
    engine::SceneObject::Create("AppConfig")->AddComponent<AppConfig>();
    // The component exists but has not had its first frame, so even a setting that is present
    // reads as empty and logs an error.
    EXPECT_EQ(AppConfig::getParam("mode"), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("not found app config param: mode"));

    Step();
    EXPECT_EQ(AppConfig::getParam("mode"), "2");
    EXPECT_THAT(log, HasSubstr("\nmode=2\n"));
    for (const char* secret : {"accountFileKey", "tableDigestKey", "saveKeyPhrase"}) {
        // Searches for the secret's value and not its key, so the key's name may appear in the
        // log.
        EXPECT_THAT(log, testing::Not(HasSubstr(engine::Settings::Get(secret)))) << secret;
    }
}

TEST_F(AppRootTest, TheStartSceneLoadsOneTableAFrameAndThenOpensTheLogin) {
    ASSERT_TRUE(Scene::Get().Load("Start"));
    for (int frame = 0; frame < 36 * 10 && !GameBehaviour::GetInstance().DataLoaded(); ++frame) Step();
    ASSERT_TRUE(GameBehaviour::GetInstance().DataLoaded());

    const std::vector<std::string> names = XlsxData::FilesToLoad();
    const auto loaded = [&] {
        return std::ranges::count_if(names, [](const auto& name) { return !!Tables::getTable(name); });
    };
    ASSERT_EQ(names.size(), 39u);
    EXPECT_LE(loaded(), 1);
    // Counts again after each step: every frame must add exactly one table, and the login must
    // stay closed while any is missing.
    for (long before = loaded(); before < static_cast<long>(names.size()); before = loaded()) {
        EXPECT_FALSE(Scene::Get().Find("LoginPanel"));
        Step();
        ASSERT_EQ(loaded(), before + 1);
    }
    // The login needs one more frame after the last table.
    Step();
    EXPECT_TRUE(Scene::Get().Find("LoginPanel"));
}

TEST_F(AppRootTest, SoundSwitchedOffStaysOffAtTheNextStart) {
    AudioMgr::setSound(false);
    // Turned up again by hand, so that the silence found later can only come from the stored
    // setting.
    kit::UiSound::SetVolume(1);
    AudioMgr::stopMusic();
    // Stopping the music must not create the audio object as a side effect.
    EXPECT_FALSE(Scene::Get().Find("AudioMgr"));

    ASSERT_TRUE(Scene::Get().Load("Start"));
    Step();
    EXPECT_EQ(kit::UiSound::Volume(), 0);
    // Sound and music are separate switches, and neither silencing the one nor stopping the other
    // turns music off.
    EXPECT_TRUE(AudioMgr::isMusicOn());
}

TEST_F(AppRootTest, PolygonsAreRecordedUndoneAndSaved) {
    // Sends the saved file to the test's data folder.
    QorvPathManager::SetDataPath(engine::Application::DataFolder());
    const auto tool = engine::SceneObject::Create("Walker")->AddComponent<GeneratePolygon>();
    for (int corner = 1; corner <= 8; ++corner) {
        tool->Node().SetPosition({corner, 0, 0.5f});
        Press('r');
        Press('a');
    }
    // Eight corners make two polygons of four. This drops the later one, so the saved file ends
    // with corner 4 as its "d".
    tool->Pop();
    tool->Save();
    EXPECT_THAT(*base::ReadFile(QorvPathManager::dataPath() + "/polygon.json"),
                testing::AllOf(testing::StartsWith(R"([{"a":{"x":"1", "y":"0", "z":"0.5"}, "b":)"),
                               testing::EndsWith(R"("d":{"x":"4", "y":"0", "z":"0.5"}}])")));
}

}  // namespace
}  // namespace Tavrin
