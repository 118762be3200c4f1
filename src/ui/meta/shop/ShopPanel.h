/*
 * Declares the shop screen, whose state is the open tab and the list of offers on it. Both must
 * change together: Refresh marks the tab held in itemType_ and then reloads the list to match.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/Tables.h"
#include "player/records/ShopItemInstInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/meta/items/TabRow.h"

namespace Tavrin {

class UIScrollViewMgr;

// Sells bundles of goods on two tabs, and the day's exclusives on a third.
class ShopPanel : public BasePanel {
public:
    static void Show(ShopItemCategory tab);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [] or [tab]
    void onShow(const PanelArgs& args) override;

private:
    class ShopExItem;

    void OnTabClick(int tab);
    void Refresh();
    void RefreshShopItems();
    void ShowDetail(const std::string& name, const std::string& description);
    void OnButtonCloseDetail() { detail_->SetActive(false); }
    // Called for changes to the item table from any source, not just for purchases made here.
    void itemUpdate(Tables::Opt opt, int id);

    engine::Ref<kit::Grid> gridItemTypes_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrPackageItems_;
    engine::Ref<engine::SceneObject> detail_;
    engine::Ref<engine::SceneObject> labelRefreshTime_;
    engine::Ref<kit::Label> detailNamelbl_;
    engine::Ref<kit::Label> detailDesclbl_;

    TabRow tabs_;
    ShopItemCategory itemType_ = ShopItemCategory::hotSale;
    // The offers of the open tab. Daily slots are held through their base type, so one list serves
    // every tab.
    std::vector<std::shared_ptr<ShopItemInfo>> listItemsInstInfo_;
};

}  // namespace Tavrin
