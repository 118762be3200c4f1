/*
 * Shows the tasks that the achievement manager offers and lets the player claim their awards.
 * Refresh stores a new list and tells the scroll view its length; each cell then looks up its task
 * by its own position. A claim goes from the cell to the manager and ends in another Refresh.
 */
#include "ui/meta/achievements/AchievementPanel.h"

#include <algorithm>

#include "base/Text.h"
#include "core/AudioMgr.h"
#include "data/records/meta/AchievementInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "player/records/AchievementInstInfo.h"
#include "systems/progress/AchievementMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/framework/widgets/UIGrayTool.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {

// One task with its progress and its award.
class AchievementPanel::AchievementItem : public UIScrollViewMgr::ExItem {
public:
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        // The cell reaches the shared list through the panel above it in the scene, so it has to
        // sit below an AchievementPanel.
        panel_ = cell->GetComponentInParent<AchievementPanel>();
        btnReceive_ = findComponent<kit::Button>("BtnReceive");
        kit::BindClick(btnReceive_, this, &AchievementItem::OnBtnClick);
    }

protected:
    void onReposition() override {
        info_ = panel_->listAchievements_.at(posIndex());
        const auto row = info_->achievementInfo();
        const auto goal = info_->goal();
        if (!goal) return;
        SetLable(findComponent<kit::Label>("LabelName"), row->locNameDone());
        SetLable(findComponent<kit::Label>("LabelDesc"), row->locDescDone());
        // Progress past the threshold is capped: 130 towards 100 reads 100/100.
        ShowProgress(std::min(goal->Count(), goal->threshold), goal->threshold);
        ShowAward(*row);
        UIGrayTool::setButton(btnReceive_, !IsCompleted());
    }

private:
    bool IsCompleted() const { return info_ && info_->TaskStatus() == ETaskStatus::Completed; }

    void ShowProgress(int count, int target) {
        // A target of zero or less counts as full, which also avoids the division; 3 of 4 gives
        // 0.75.
        const float fraction = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1;
        findComponent<kit::ProgressBar>("Slider")->SetValue(fraction);
        SetLable(findComponent<kit::Label>("LabelCount"), base::Format("{0}/{1}", count, target));
    }

    // Award items take precedence. Without them the award is looked up as a hero's name, and if no
    // hero has it the icon is hidden.
    void ShowAward(const AchievementInfo& row) {
        const auto icon = findComponent<IconItem>("Item");
        if (row.awardItems()) return icon->Set(*row.awardItems());
        const auto card = HeroInfo::datasByName()[row.award()];
        card ? icon->SetCard(*card) : icon->Node().SetActive(false);
    }

    void OnBtnClick() {
        // The status is read at the moment of the click, not taken from how the button was last
        // drawn.
        if (!IsCompleted()) return;
        AchievementMgr::inst().GetAchievementAward(info_->id());
        AudioMgr::playSound("UI/reward");
        panel_->Refresh(false);
    }

    engine::Ref<AchievementPanel> panel_;
    engine::Ref<kit::Button> btnReceive_;
    // Shared ownership keeps the task alive for this cell while Refresh replaces the panel's list.
    std::shared_ptr<AchievementInstInfo> info_;
};

ENGINE_COMPONENT(AchievementPanel);

void AchievementPanel::Show() {
    UIManager::showPanel(PanelDef::Achievement);
}

void AchievementPanel::Describe(engine::Fields& fields) {
    fields("scrollViewMgrAchievementItems", scrollViewMgrAchievementItems_);
}

void AchievementPanel::Refresh(bool reposition) {
    // The list is replaced before the count is passed on, because the cells index into it.
    listAchievements_ = AchievementMgr::inst().ListShownTasks();
    scrollViewMgrAchievementItems_->setItemRealCountEx<AchievementItem>(std::ssize(listAchievements_),
                                                                        reposition);
}

}  // namespace Tavrin
