/*
 * Shows the sign of the level's fight mode for a fixed time and then lets the battle go on.
 * Enabling the panel starts a timer, the timer only closes the panel, and onClose resumes the
 * level and has the cards dealt.
 */
#include "ui/battle/dialog/CombatReady.h"

#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "data/records/level/LevelInfo.h"
#include "engine/resources/Fields.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kBannerSeconds = 5;

}  // namespace

ENGINE_COMPONENT(CombatReady);

void CombatReady::Show() {
    UIManager::showPanel(PanelDef::CombatReady);
}

void CombatReady::Describe(engine::Fields& fields) {
    fields("gong", gong_);
    fields("shou", shou_);
    fields("duigong", duigong_);
    fields("tuxi", tuxi_);
}

void CombatReady::OnEnable() {
    // A timer left from an earlier showing would close this one too soon.
    CancelInvoke(&CombatReady::LoadCombatPanel);
    Invoke(&CombatReady::LoadCombatPanel, kBannerSeconds);

    using enum LevelInfo::eFightMode;
    const auto level = LevelComponentBase::CurrentLevelInfo();
    // Without a level the mode matches no sign, and all four stay hidden.
    const LevelInfo::eFightMode mode = level ? level->fightMode() : invalid;
    gong_->SetActive(mode == gong);
    shou_->SetActive(mode == shou);
    duigong_->SetActive(mode == duigong);
    tuxi_->SetActive(mode == tuxi);
}

void CombatReady::LoadCombatPanel() {
    UIManager::closePanel(PanelDef::CombatReady);
}

void CombatReady::onClose() {
    GameManager::LevelSys().Continue();
    const auto battle = CombatPanel::Inst();
    // The battle screen is kept between battles, so it can exist and yet be hidden; cards are
    // dealt only when it is showing.
    if (battle && battle->Node().ActiveInHierarchy()) battle->resetData();
}

}  // namespace Tavrin
