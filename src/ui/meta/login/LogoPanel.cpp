#include "ui/meta/login/LogoPanel.h"

#include "assets/UpdateChecker.h"
#include "base/FirstUse.h"
#include "core/GameBehaviour.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/XlsxData.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/ProgressBar.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kLogoSeconds = 3;
constexpr float kCoverFadeSeconds = 0.2f;
constexpr float kInstallShareOfBar = 0.5f;

engine::Ref<LogoPanel>& Live() {
    return base::FirstUse<engine::Ref<LogoPanel>>();
}

}  // namespace

ENGINE_COMPONENT(LogoPanel);

engine::Ref<LogoPanel> LogoPanel::Inst() {
    return Live();
}

void LogoPanel::Describe(engine::Fields& fields) {
    fields("loading", loading_);
    fields("log", log_);
    fields("bar", bar_);
}

void LogoPanel::OnWake() {
    StartRoutine(OnLogoEnd());
    log_->SetActive(true);
    loading_->SetActive(false);
    Live() = this;
}

// The art that carries writing shows in the player's forms from the first frame, before any text is needed.
// By now the stored account, which may name the language, has been read.
void LogoPanel::OnStart() {
    if (LocalizationInfo::language() == eLocalLanguage::none)
        LocalizationInfo::SetLanguage(LocalizationInfo::PreferredLanguage());
}

void LogoPanel::KillSelf() {
    Live() = nullptr;
    engine::Destroy(&Node());
}

engine::Routine LogoPanel::OnLogoEnd() {
    co_await engine::Seconds(kLogoSeconds);
    loading_->SetActive(true);
    co_await engine::Seconds(kCoverFadeSeconds);
    log_->SetActive(false);

    co_await InstallTables();
    if (!co_await LoadTables()) co_return;
    LevelInfo::ParaseSourceFromDropTables();
    GameBehaviour::PlatformSetting();
    UIManager::showPanel(PanelDef::Login);
}

engine::Task<> LogoPanel::InstallTables() {
    GameBehaviour& game = GameBehaviour::GetInstance();
    game.StartLoad();
    while (!game.DataLoaded()) {
        bar_->SetValue(game.Updater()->percentage() * kInstallShareOfBar);
        co_await engine::EndOfFrame();
    }
}

// One table a frame, so that the bar moves. A table that cannot be read stops the start, since a game begun
// without it would be saved without it; so does a configuration that a new save could not be seeded from.
engine::Task<bool> LogoPanel::LoadTables() {
    const float startValue = bar_->Value();
    XlsxData::SetLoaded(true);
    const std::vector<std::string> filesToLoad = XlsxData::FilesToLoad();
    for (size_t i = 0; i < filesToLoad.size(); ++i) {
        if (const std::string failure = XlsxData::LoadFile(filesToLoad[i]); !failure.empty()) {
            StopForDamage(failure);
            co_return false;
        }
        bar_->SetValue(startValue + (1 - startValue) * i / filesToLoad.size());
        co_await engine::EndOfFrame();
    }
    std::string failure;
    if (!XlsxData::ReadConfig(failure)) StopForDamage(failure);
    co_return failure.empty();
}

// The copy in the data folder passed its digest, so the package holds the same.
void LogoPanel::StopForDamage(const std::string& failure) {
    const std::string package = UpdateUtility::UpdateChecker::AppContentPath();
    GameBehaviour::GetInstance().Updater()->Fail(UpdateUtility::StartFailure::Damaged,
                                                 failure + " (shipped in " + package + ")");
}

}  // namespace Tavrin
