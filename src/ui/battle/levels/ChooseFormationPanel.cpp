/*
 * Lists the formations that fit one camp and passes the choice on to the screen beneath. Showing
 * the panel sets the camp and rebuilds the list, and each cell then draws its formation from that
 * list by its position. A click stores the camp's default, closes the panel and tells one level
 * screen.
 */
#include "ui/battle/levels/ChooseFormationPanel.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "player/records/HeroGroupInstInfo.h"
#include "ui/battle/levels/ChallengeLevelPanel.h"
#include "ui/battle/levels/FreeLevelPanel.h"
#include "ui/battle/levels/StoryLevelPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/formation/FormationPanel.h"

namespace Tavrin {
namespace {

// Returns whether the screen took the message. A screen that was never created, or is not showing,
// is passed over.
template <class Screen>
bool TellIfShown() {
    const auto screen = Screen::Inst();
    if (!screen || !screen->IsShow()) return false;
    screen->OnChooseFormation();
    return true;
}

}  // namespace

// Its mark shows the camp's default formation.
class ChooseFormationPanel::CardGroupItem : public FormationCell {
    void onReposition() override {
        const ChooseFormationPanel& panel = *self();
        // A position beyond the end of the list gets null, which empties the cell.
        SetGroup(posIndex() < std::ssize(panel.listGroup_) ? panel.listGroup_[posIndex()] : nullptr);
        const Group chosen = HeroGroupInstInfo::GetDefaultHeroGroup(panel.curECampType_);
        // Compared by id, and only once both formations are known to exist, as a camp may have no
        // default.
        ShowMark(group() && chosen && group()->id() == chosen->id());
    }

    void OnClick() override { self()->Pick(group()); }
};

ENGINE_COMPONENT(ChooseFormationPanel);

engine::Ref<ChooseFormationPanel> ChooseFormationPanel::self() {
    return base::FirstUse<engine::Ref<ChooseFormationPanel>>();
}

void ChooseFormationPanel::Describe(engine::Fields& fields) {
    fields("scrollViewMgrFormation", scrollViewMgrFormation_);
    fields("btnFormationSetting", btnFormationSetting_);
}

void ChooseFormationPanel::OnWake() {
    base::FirstUse<engine::Ref<ChooseFormationPanel>>() = this;
    kit::BindClick(btnFormationSetting_, this, &ChooseFormationPanel::OnBtnFormationSettingClick);
}

void ChooseFormationPanel::onShow(const PanelArgs& args) {
    curECampType_ = args.Get<ECampType>(0, ECampType::all);
    Refresh();
}

void ChooseFormationPanel::Refresh() {
    // The list must be replaced before the count is set, because the cells read it when they are
    // placed.
    listGroup_ = FormationCell::ListFitting(curECampType_);
    scrollViewMgrFormation_->setItemRealCount<CardGroupItem>(static_cast<int>(listGroup_.size()));
}

void ChooseFormationPanel::Pick(const FormationCell::Group& group) {
    // Stored before any screen is told, so that a screen which looks up the default finds the new
    // one.
    HeroGroupInstInfo::SetDefaultHeroGroup(curECampType_, group);
    UIManager::hideTopPanel();
    // The first screen that is showing ends the search, so at most one is told.
    if (TellIfShown<StoryLevelPanel>() || TellIfShown<FreeLevelPanel>()) return;
    TellIfShown<ChallengeLevelPanel>();
}

void ChooseFormationPanel::OnBtnFormationSettingClick() {
    UIManager::hideTopPanel();
    FormationPanel::show();
}

}  // namespace Tavrin
