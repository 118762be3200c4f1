#pragma once

#include <memory>
#include <vector>

#include "data/records/item/ItemEnums.h"
#include "data/store/Tables.h"
#include "ui/framework/BasePanel.h"
#include "ui/meta/items/TabRow.h"

namespace Tavrin {

class IconItem;
class ItemInstInfoBase;
class UIScrollViewMgr;

// The bag: what the player owns, by kind, with the chosen entry described beside it and the ways to sell.
class PackagePanel : public BasePanel {
public:
    static void Show();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;

private:
    class PackageItem;
    using Object = engine::Ref<engine::SceneObject>;
    using Stock = std::shared_ptr<ItemInstInfoBase>;

    void OnStockChange(Tables::Opt, int) { Refresh(); }
    void OnTabClick(int tab);
    // Rebuilds the screen and chooses the first entry.
    void Refresh();
    void RefreshPackageItems();
    void RefreshDesc();
    void SetCurItem(Stock stock);
    bool ListsEquipment() const;
    void OnGetClick();
    void OnSellClick();
    void OnSellAllClick();

    engine::Ref<kit::Grid> gridItemTypes_;
    engine::Ref<UIScrollViewMgr> scrollViewMgrPackageItems_;
    engine::Ref<IconItem> iconItem_;
    engine::Ref<kit::Label> labelDesc_;
    Object labelNoItem_;
    Object goDesc_;
    Object goItemCount_;
    Object goBtnGet_;
    Object goBtnSell_;
    Object goBtnSellAll_;

    TabRow tabs_;
    EItemType itemType_ = EItemType::none;
    Stock curItem_;
    std::vector<Stock> listItemsInstInfo_;
};

}  // namespace Tavrin
