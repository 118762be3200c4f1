/*
 * Declares the state behind the formation screen and the requests that turn a change of it into a
 * redraw. The public methods are the entry points for the drag code, the camp chooser and the
 * cells. They set the current camp, tab or formation at once, while most redraws wait for
 * OnUpdate, so between the two the state can be ahead of what is shown.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/unit/CardEnums.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"

namespace kit {
class Label;
class TextInput;
}  // namespace kit

namespace Tavrin {

class DragCard;
class HeroGroupInstInfo;
class HeroInfo;
class HeroInstInfo;
class UIScrollViewMgr;

// Makes, fills, renames and deletes the player's formations. The collection is on the left; the column on the
// right lists the formations, or the cards of the one being edited. Every change is saved at once.
class FormationPanel : public BasePanel {
public:
    static engine::Ref<FormationPanel> self();
    static void show();

    // Also chooses the camp's first tab. Without `forced`, a call with the current value does
    // nothing, here and in SetCardType.
    void SetCampType(ECampType camp, bool forced);
    void SetCardType(ECardType type, bool forced);

    bool bInHeroGroup() const { return curHeroGroup_ != nullptr; }
    bool cardIsInGroup(const std::string& cardName) const;
    // The drag code takes the floating card from here, so one object serves both the collection
    // and the formation.
    engine::Ref<DragCard> dragCard() const { return dragCard_; }

    void OnBtnNewCardGroupClick();
    // Adds the formation and opens it for editing, with its rename panel up.
    void CreateNewCardGroup(ECampType camp);
    void OnCardGroupClick(std::shared_ptr<HeroGroupInstInfo> group);
    // A null hero, or a call while no formation is edited, is ignored here and in
    // RemoveFromCardGroup.
    void AddToCardGroup(const std::shared_ptr<HeroInstInfo>& hero);
    void RemoveFromCardGroup(const std::shared_ptr<HeroInstInfo>& hero);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void onShow(const PanelArgs& args) override;

private:
    using Cards = std::vector<std::shared_ptr<HeroInfo>>;
    using Object = engine::Ref<engine::SceneObject>;

    // One tab.
    class CardTypeItem : public GridItem {
    public:
        void init(engine::SceneObject* cell) override;
        void Set(ECardType type, bool chosen);

    private:
        ECardType cardType_ = ECardType::wei;
    };
    class CardItem;
    class CardGroupItem;
    class GroupCardItem;

    // A list is refreshed once in the next frame, however often that was asked for.
    struct Request {
        bool needed = false;
        bool reposition = false;
    };

    void NeedRefreshCardTypes() { bNeedRefreshCardTypes_ = true; }
    // The last request before the refresh wins, along with its `reposition`. Callers pass true
    // when another list is shown or the order may change, and false when one card was added or
    // taken out.
    void NeedRefreshCards(bool reposition) { cardsRequest_ = {true, reposition}; }
    void NeedRefreshCardGroups(bool reposition) { cardGroupsRequest_ = {true, reposition}; }
    void NeedRefreshGroupCards(bool reposition) { groupCardsRequest_ = {true, reposition}; }

    // Must run before the collection is refreshed, since RefreshCards reads only the lists made
    // here.
    void ClassifyCards();
    void RefreshCardTypes();
    void RefreshCards(bool reposition);
    void RefreshCardGroups(bool reposition);
    void RefreshGroupCards(bool reposition);

    // Null goes back to the list of formations.
    void Edit(std::shared_ptr<HeroGroupInstInfo> group);
    // Null closes the open one.
    void ShowSubPanel(const Object& panel);
    void OnBtnRenameCardGroupClick();
    void OnBtnRenameOKClick();
    void OnBtnDeleteOKClick();
    void OnBtnGroupCompleteClick();
    void OnOutsideClick();

    engine::Ref<kit::Grid> gridCardTypes_;
    GridMgr<CardTypeItem> gridMgrCardTypes_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrCards_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrCardGroups_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrGroupCards_;
    Object emptyTip_;
    engine::Ref<kit::Label> labelTips_;
    engine::Ref<kit::Label> labelCardOrGroupCount_;
    engine::Ref<kit::Label> lableCardGroupName_;
    Object goBtnCardGroup_;
    Object goPanelDeleteOrRename_;
    Object btnDeleteCardGroup_;
    Object btnRenameCardGroup_;
    Object goPanelSureDelete_;
    Object btnDeleteOK_;
    Object btDeleteCancel_;
    Object goPanelRename_;
    engine::Ref<kit::TextInput> inputName_;
    Object btRenameOK_;
    Object btnGroupComplete_;
    Object btnBack_;
    engine::Ref<DragCard> dragCard_;
    std::vector<Object> outsides_;

    bool bNeedRefreshCardTypes_ = false;
    Request cardsRequest_;
    Request cardGroupsRequest_;
    Request groupCardsRequest_;

    ECampType curCampType_ = ECampType::all;
    ECardType curCardType_ = ECardType::wei;
    // Filled when the screen is shown, so the tabs do not follow cards gained while it is open.
    std::map<ECardType, Cards> dicCardType2listHeroInfos_;
    // Starts as an empty list and not as null, because the cells dereference it without a test.
    std::shared_ptr<Cards> listCurHeroInfos_ = std::make_shared<Cards>();
    // Rebuilt only while no formation is edited. During editing it keeps the state of the last
    // listing.
    std::vector<std::shared_ptr<HeroGroupInstInfo>> listCardGroups_;
    // Null while the list of formations is shown. Change it through Edit, which also asks for the
    // refreshes that depend on it.
    std::shared_ptr<HeroGroupInstInfo> curHeroGroup_;
};

}  // namespace Tavrin
