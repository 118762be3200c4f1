/*
 * Fills the page shown before a battle and passes its two clicks on: the formation button opens
 * the chooser for the camp in use, and the start button calls whatever the owner has put in
 * onStart.
 */
#include "ui/battle/levels/BattlePage.h"

#include "data/records/unit/CampInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Label.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/levels/CooldownPrice.h"
#include "ui/battle/levels/LevelBriefing.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(BattlePage);

void BattlePage::Describe(engine::Fields& fields) {
    fields("briefing", briefing_);
    fields("cooldown", cooldown_);
    fields("SelectHeroGroupBtn", selectHeroGroupBtn_);
    fields("labelHeroGroupName", labelHeroGroupName_);
    fields("StartLevelBtn", startLevelBtn_);
}

void BattlePage::OnWake() {
    kit::BindClick(selectHeroGroupBtn_, this, &BattlePage::OnClickHeroGroup);
    // The lambda reads onStart at the time of the click, so the owner may assign it after the page
    // has woken.
    kit::BindClick(startLevelBtn_, this, [this] { onStart(); });
}

void BattlePage::Show(const std::shared_ptr<LevelInfo>& level) {
    // Without a level the briefing keeps its old content, but the cooldown is still told.
    if (level) briefing_->Show(*level);
    cooldown_->SetCost(level);
}

void BattlePage::TakeUpFormation(ECampType camp) {
    // Stored before the early return, so the chooser opens for the new camp even if that camp has
    // no default formation.
    camp_ = camp;
    const auto group = HeroGroupInstInfo::GetDefaultHeroGroup(camp);
    SystemLevelInfo::self().SetCurHeroGroup(group);
    if (!group) return;
    selectHeroGroupBtn_->SetNormalSprite(CampInfo::GetCampCardGroupBG(group->campType()));
    labelHeroGroupName_->SetText(group->groupName());
}

void BattlePage::EmptyFormationButton() {
    selectHeroGroupBtn_->SetNormalSprite("");
    labelHeroGroupName_->SetText("");
}

void BattlePage::OnClickHeroGroup() {
    UIManager::showPanel(PanelDef::ChooseFormation, {camp_});
}

}  // namespace Tavrin
