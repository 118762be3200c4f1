/*
 * Declares a panel driven by two pieces of state, the current tab and the current order, each
 * changed through its public setter. Opening selects the yx tab and closing puts the tab back to
 * end. The cards are held in two groups of the same shape, so one routine can fill either of them.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/records/unit/CardEnums.h"
#include "data/store/Tables.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/framework/lists/ItemPoolMgr.h"
#include "ui/meta/cards/CardsItem.h"

namespace kit {
class ScrollView;
}  // namespace kit

namespace Tavrin {

// The collection: every card of the game in three tabs, the owned ones first.
class CardsPanel : public BasePanel {
public:
    // The values double as indexes: CardsSortPanel keeps its buttons in an array from camp at 0 to
    // cost at 3. A moved or added entry needs the same change there.
    BASE_NESTED_ENUM(ECardOrderType, camp, job, quality, cost);

    static engine::Ref<CardsPanel> self();
    static void Show();

    ECardSubType CurCardSubType() const { return curCardSubType_; }
    void SetCurCardSubType(ECardSubType tab);
    ECardOrderType CardOrderType() const { return cardOrderType_; }
    void SetCardOrderType(ECardOrderType order);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override { SetCurCardSubType(ECardSubType::yx); }
    // Since end is no real tab, the setter called by the next onShow sees a change even if yx was
    // the last tab open.
    void onClose() override { curCardSubType_ = ECardSubType::end; }

private:
    using Cards = std::vector<std::shared_ptr<HeroInfo>>;

    // One tab.
    class CardSubTypeItem : public GridItem {
    public:
        void init(engine::SceneObject* cell) override;
        void Refresh(ECardSubType tab, bool current);

    private:
        engine::Ref<kit::Label> labelTypeName_;
        engine::Ref<kit::Sprite> sprBg_;
        ECardSubType cardSubType_ = ECardSubType::end;
    };

    // The owned cards, or the others.
    struct Group {
        engine::Ref<engine::SceneObject> node;
        engine::Ref<kit::Grid> grid;
        // The unique_ptr makes a Group impossible to copy, so it is passed by reference.
        std::unique_ptr<ItemPoolMgr<CardsItem>> cells;
        // Refilled in place: an open card screen steps through the same list.
        std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    };

    void Refresh(Tables::Opt change, int id);
    void RefreshCardTypeTab();
    void RefreshCards();
    void ClassifyCards();
    void ShowGroup(Group& group);
    void PlaceCardsNotOwned();
    void OnSortClick();
    void OnCardClick(const std::shared_ptr<HeroInfo>& card);

    engine::Ref<kit::Grid> gridCardSubTypes_;
    engine::Ref<engine::SceneObject> goBtnSort_;
    engine::Ref<kit::Label> labelOrder_;
    engine::Ref<kit::Label> labelCardHave_;
    engine::Ref<kit::ScrollView> scrollViewCards_;
    Group have_;
    Group noHave_;

    GridMgr<CardSubTypeItem> gridMgrCardSubTypes_;
    // Holds end until the first onShow and again after onClose.
    ECardSubType curCardSubType_ = ECardSubType::end;
    ECardOrderType cardOrderType_ = ECardOrderType::camp;
};

}  // namespace Tavrin
