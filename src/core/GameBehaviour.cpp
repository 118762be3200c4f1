/*
 * Runs the application from one persistent root object, created at the first GetInstance.
 * StartLoad begins the unpacking of the tables, and OnUpdate does nothing until OnUpdateFinish
 * reports them ready. AfterLogin then opens the save, starts the managers that depend on it and
 * shows the home panel with any notices. From then on each frame ticks the game manager and the
 * asynchronous work. The file also picks the screen resolution, which is kept between calls, and
 * takes things down when the application quits.
 */
#include "core/GameBehaviour.h"

#include "assets/QorvPathManager.h"
#include "assets/UpdateChecker.h"
#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarManager.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "core/TimedEventBehaviour.h"
#include "core/debug/OutLogBehaviour.h"
#include "core/loader/ResourceManager.h"
#include "core/loader/ViAsynExecer.h"
#include "core/util/CTools.h"
#include "data/store/DbData.h"
#include "data/store/LocalizationInfo.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "kit/widgets/TextInput.h"
#include "net/game/GameClient.h"
#include "net/platform/AnalyticsManager.h"
#include "net/platform/PlatformManager.h"
#include "player/account/TavrinClientManager.h"
#include "player/save/DBManager.h"
#include "systems/progress/AchievementMgr.h"
#include "systems/progress/GameEventMgr.h"
#include "systems/progress/StatisticsMgr.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/guide/GuideMgr.h"

namespace Tavrin {
namespace {

using engine::Screen;
using engine::Time;

constexpr int kFrameRate = 36;
constexpr float kDesignAspect = 1.7777778f;
constexpr float kSlowMotion = 0.2f;

// State that must outlast a single call and is reached from static methods.
struct AppState {
    engine::Ref<GameBehaviour> instance;
    // The design resolution in force; zero while the screen is used as it is.
    glm::ivec2 resolution{0, 0};
};

AppState& State() {
    return base::FirstUse<AppState>();
}

// 1280 by 720, stretched along one side to the screen's shape. Zero when the screen is no wider than that.
glm::ivec2 DesignResolutionFor(int screenWidth, int screenHeight) {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    glm::ivec2 design(Screen::kDesignWidth, Screen::kDesignHeight);
    // A wider screen keeps the height: 2000 by 1000 has aspect 2 and gives 1440 by 720. A narrower
    // one keeps the width: 2160 by 1440 has aspect 1.5 and gives 1280 by 853, rounded down.
    if (aspect > kDesignAspect) design.x = base::FloorToInt(aspect * Screen::kDesignHeight);
    if (aspect < kDesignAspect) design.y = base::FloorToInt(Screen::kDesignWidth / aspect);
    // Only a larger screen is scaled down. One of exactly 1280 by 720 gives zero and is used as it
    // is.
    return design.x < screenWidth ? design : glm::ivec2(0, 0);
}

// "x" switches slow motion and "f" the pause, unless the player is typing.
void ReadDebugKeys() {
    if (kit::TextInput::Selected()) return;
    // Any scale other than 1 goes back to 1, not just the slow one.
    if (engine::Input::KeyWentDown(engine::Key{'x'})) Time::SetScale(Time::Scale() == 1 ? kSlowMotion : 1);
    if (engine::Input::KeyWentDown(engine::Key{'f'})) {
        GameManager& game = GameManager::GetInstance();
        game.SetPause(!game.Pause());
    }
}

// A tag type that gives the flag below its own FirstUse slot, apart from any other bool.
struct ToldNothingKeepsOthersOut {};

// Another game on the same folder would overwrite this one's save with its own. Told at the first sign-in of
// a run.
std::optional<std::string> NothingKeepsOthersOut() {
    bool& told = base::FirstUse<bool, ToldNothingKeepsOthersOut>();
    // The flag is set only when the warning is given, so while the folder does keep others out,
    // each sign-in checks again.
    if (told || engine::Application::DataFolderKeepsOthersOut()) return std::nullopt;
    told = true;
    engine::Log::Warning("Nothing keeps a second game out of " + engine::Application::DataFolder());
    return LocalizationInfo::getTextWithParam("UI.save.unlocked", {engine::Application::DataFolder()});
}

}  // namespace

GameBehaviour& GameBehaviour::GetInstance() {
    engine::Ref<GameBehaviour>& instance = State().instance;
    // The reference is stored before the sibling components are added, so one that asks for
    // GetInstance while it is being added finds this object and does not build a second container.
    if (!instance) {
        const auto container = CTools::CreateSolePersistent("GameInfoContainer");
        instance = container->AddComponent<GameBehaviour>();
        container->AddComponent<LocalTimeBehaviour>();
        container->AddComponent<TimedEventBehaviour>();
        OutLogBehaviour::CheckActive();
    }
    return *instance;
}

float GameBehaviour::delt() {
    return base::FirstUse<float, GameBehaviour>();
}
void GameBehaviour::SetDelt(float seconds) {
    // Must name the same type and tag as delt(), since the pair is what makes both use one value.
    base::FirstUse<float, GameBehaviour>() = seconds;
}
float GameBehaviour::pvpTime() {
    return Time::Now();
}
float GameBehaviour::frameCount() {
    return static_cast<float>(Time::FrameCount());
}

void GameBehaviour::StartLoad() {
    updater_ = Node().AddComponent<UpdateUtility::UpdateChecker>();
    updater_->startExtractResource();
}

// The event and statistics managers are fetched before the save is opened. Everything after that
// depends on the save, so a failure returns before any of it has started.
void GameBehaviour::AfterLogin() {
    GameEventMgr::inst();
    StatisticsMgr::inst();
    // When the save does not open, the player has been told why and stays on the login screen.
    if (!DBManager::GetInstance().InitDataService()) return;
    DbData::LoadData();
    SDK::AnalyticsManager::OnStart();

    // Called for its effect alone: the first call brings the manager up. The same goes for the
    // other calls here whose result is dropped.
    GameManager::GetInstance();
    AvatarManager::GetInstance().Awake();
    SDK::PlatformManager::Init(&Node());
    GuideMgr::inst();
    StatisticsMgr::inst().Check();
    AchievementMgr::inst();
    Node().SetLayer(engine::Layers::Index("AvatarRender"));

    // The home panel comes first, so that the notices are shown after it and not before.
    UIManager::showPanel(PanelDef::Home);
    TellNotices();
    TavrinClientManager::instance()->AfterLogin();
    LoadLocalization();
}

// Gathers what went wrong outside the player's view and shows it one message after another.
// Reading the save's notices, the reset mark and the write failure also uses them up, so the next
// sign-in does not repeat them.
void GameBehaviour::TellNotices() {
    std::vector<std::string> notices;
    if (std::optional<std::string> unlocked = NothingKeepsOthersOut())
        notices.push_back(std::move(*unlocked));
    for (std::string& notice : DBManager::TakeNotices()) notices.push_back(std::move(notice));
    if (engine::Preferences::WereReset()) {
        notices.push_back(LocalizationInfo::getText("UI.settings.reset"));
        engine::Preferences::ForgetReset();
    }
    if (const std::string unsaved = engine::Preferences::TakeWriteFailure(); !unsaved.empty()) {
        // Shortens the path for the player: a file "a.txt" directly in the data folder is named as
        // just that.
        const std::string inDataFolder = base::Replace(unsaved, engine::Application::DataFolder() + "/", "");
        notices.push_back(LocalizationInfo::getTextWithParam("UI.settings.unsaved", {inDataFolder}));
    }
    MsgBoxOK::showInTurn(std::move(notices));
}

void GameBehaviour::PlatformSetting() {
    ResourceManager::SetPath("file://" + QorvPathManager::dataPath() + "/assetbundles/");
    Time::SetTargetFrameRate(kFrameRate);
    setDesignContentScale();
}

void GameBehaviour::setDesignContentScale() {
    glm::ivec2& resolution = State().resolution;
    // Measured only while nothing is stored; later calls reuse the stored size. If the screen
    // needs no scaling, the value stays zero, the next line returns, and the next call measures
    // again.
    if (resolution == glm::ivec2(0, 0)) resolution = DesignResolutionFor(Screen::Width(), Screen::Height());
    if (resolution.x < 1 || resolution.y < 1) return;

    // A phone ignores the size that it believes it already has, so the width alternates by a pixel.
    resolution.x ^= 1;
    // The changed width is stored as well as used: 1440 becomes 1441 at the first call and 1440
    // again at the second.
    Screen::SetResolution(resolution.x, resolution.y);
    DebugManager::Log(base::Format("Set screen resolution:{0},{1}", resolution.x, resolution.y));
}

void GameBehaviour::SetSceneObjects() {
    const engine::Scene& scene = engine::Scene::Get();
    // Looked up by name and kept, so this must run again for each new map before ShowScene can act
    // on its objects.
    sceneObjs_ = {scene.Find("Evn(Static)"), scene.Find("Evn(Effect)")};
    // The light group is hidden here and is not in the list, so ShowScene(true) does not bring it
    // back.
    CTools::showAll(scene.Find("Evn(Light)"), false);
}

void GameBehaviour::ShowScene(bool show) {
    for (const auto& object : sceneObjs_) CTools::showAll(object, show);
    hideScene_ = !show;
}

void GameBehaviour::OnUpdate() {
    // The tables arrive some time after start-up, and nothing below may run without them.
    if (!dataLoaded_) return;
    GameManager::GetInstance().Update();
    SetDelt(Time::Delta());
    // Gets the step of this frame, because SetDelt has just stored it; the order of these lines
    // matters.
    ViAsynExecer::UpdateAll(delt());
    ReadDebugKeys();
}

void GameBehaviour::OnAppPause(bool paused) {
    // Sets the resolution again when the game returns from the background.
    if (!paused) setDesignContentScale();
}

void GameBehaviour::OnAppFocus(bool focused) {
    if (focused) DebugManager::Log("ApplicationFocusTrue");
}

void GameBehaviour::OnAppQuit() {
    // This component is gone after this line, so the rest may use only other objects and no member
    // of this one.
    engine::DestroyImmediate(this);
    ViAsynExecer::ClearAll();
    GameManager::GetInstance().OnAppQuit();
}

void GameBehaviour::OnDestroy() {
    GameClient::GetInstance().Disconnect();
}

}  // namespace Tavrin
