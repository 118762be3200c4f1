#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BasePanel.h"

namespace kit {
class Grid;
class Label;
}  // namespace kit

namespace Tavrin {

class Card;
class HeroGroupInstInfo;
class UIScrollViewMgr;

// Drafts the deck of a unify run, one card of three at a time, until it is large enough for the chosen stage.
class UnifyFormationPanel : public BasePanel {
public:
    static engine::Ref<UnifyFormationPanel> self();
    static void show();

    const std::shared_ptr<HeroGroupInstInfo>& CurHeroGroup() const { return curHeroGroup_; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;

private:
    void RefreshCardGroupCards();
    void ShowSelectCardsOrExit();
    void ShowSelectCards();
    void OnSlotClick(int slot);
    void AddToCardGroup(const std::string& cardName);
    void Exit();

    engine::Ref<kit::Label> lableCardGroupName_;
    engine::Ref<kit::Grid> cardGrid_;
    std::vector<engine::Ref<Card>> slots_;
    engine::Ref<engine::SceneObject> emptyTip_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrGroupCards_;
    std::shared_ptr<HeroGroupInstInfo> curHeroGroup_;
    bool sliding_ = false;
};

}  // namespace Tavrin
