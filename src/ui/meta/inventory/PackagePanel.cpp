/*
 * Shows the player's stocks of one kind at a time and opens the selling dialogs for them. The open
 * tab sets itemType_, from which Refresh fetches the list, chooses an entry and then describes it.
 * The cells hold no list of their own: each reads the panel's list at its position and follows
 * that record, so a changed count redraws the cell. Changes in the stock tables come back through
 * Refresh as well.
 */
#include "ui/meta/inventory/PackagePanel.h"

#include "data/records/item/ItemInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/records/EquipInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/meta/cards/RowWatch.h"
#include "ui/meta/inventory/ItemSourcePanel.h"
#include "ui/meta/inventory/SellByQualityPanel.h"
#include "ui/meta/inventory/SellItemPanel.h"
#include "ui/meta/items/IconItem.h"
#include "ui/meta/items/ItemRows.h"

namespace Tavrin {
namespace {

// In the order of EItemType.
constexpr const char* kTabKeys[] = {"UI.bag.equip", "UI.exclusive", "UI.treasure", "UI.other"};

}  // namespace

// One entry of the list.
class PackagePanel::PackageItem : public UIScrollViewMgr::ExItem {
public:
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        bag_ = cell->GetComponentInParent<PackagePanel>();
        iconItem_ = cell->GetComponent<IconItem>();
        kit::BindClick(cell->Find("sprFrame"), this, &PackageItem::OnItemClick);
    }

    // Stops following the record, so that a cell out of use is no longer redrawn by changes to its
    // former stock.
    void clear() override { watch_.Stop(); }

    // The test of info_ matters when nothing is chosen: a cell without a stock would otherwise
    // match the null curItem_ and be marked.
    void ShowChosenMark() { root->Find("Chosen")->SetActive(info_ && info_ == bag_->curItem_); }

protected:
    void onReposition() override {
        info_ = bag_->listItemsInstInfo_.at(posIndex());
        const Tables::VoidDelegate refresh(this, &PackageItem::Refresh);
        // The two kinds are followed through their own record types, hence the casts. A stock that
        // is neither gives a null pointer to Follow.
        if (const auto equipment = std::dynamic_pointer_cast<EquipInstInfo>(info_)) {
            watch_.Follow(equipment, refresh);
        } else {
            watch_.Follow(std::dynamic_pointer_cast<ItemInstInfo>(info_), refresh);
        }
        Refresh();
    }

private:
    void Refresh() {
        // A cell that the list no longer needs must stay hidden.
        if (posIndex() >= std::ssize(bag_->listItemsInstInfo_)) return;
        iconItem_->Set(info_->itemInfo(), info_->count());
        ShowChosenMark();
    }

    void OnItemClick() {
        if (info_) bag_->SetCurItem(info_);
    }

    engine::Ref<PackagePanel> bag_;
    engine::Ref<IconItem> iconItem_;
    Stock info_;
    RowWatch watch_;
};

ENGINE_COMPONENT(PackagePanel);

void PackagePanel::Show() {
    UIManager::showPanel(PanelDef::Package);
}

void PackagePanel::Describe(engine::Fields& fields) {
    fields("gridItemTypes", gridItemTypes_);
    fields("scrollViewMgrPackageItems", scrollViewMgrPackageItems_);
    fields("iconItem", iconItem_);
    fields("labelDesc", labelDesc_);
    fields("labelNoItem", labelNoItem_);
    fields("goDesc", goDesc_);
    fields("goItemCount", goItemCount_);
    fields("goBtnGet", goBtnGet_);
    fields("goBtnSell", goBtnSell_);
    fields("goBtnSellAll", goBtnSellAll_);
}

void PackagePanel::OnWake() {
    tabs_.init(gridItemTypes_, kTabKeys, {this, &PackagePanel::OnTabClick});
    kit::BindClick(goBtnGet_, this, &PackagePanel::OnGetClick);
    kit::BindClick(goBtnSell_, this, &PackagePanel::OnSellClick);
    kit::BindClick(goBtnSellAll_, this, &PackagePanel::OnSellAllClick);
    for (const std::string& table :
         {ItemInstInfo::tableName(), EquipInstInfo::tableName(), TreasureInstInfo::tableName()}) {
        // Registered once, on waking. A change reported by one of these tables runs Refresh, which
        // also moves the choice back to the first entry.
        Tables::registNotify(table, {this, &PackagePanel::OnStockChange});
    }
}

void PackagePanel::onShow(const PanelArgs& args) {
    // Each opening starts on the equipment tab, whatever was open before.
    itemType_ = EItemType::equip;
    Refresh();
}

void PackagePanel::OnTabClick(int tab) {
    // The tab's index is used directly as the enum value. A click on the open tab does nothing, so
    // the chosen entry is kept.
    if (static_cast<EItemType>(tab) == itemType_) return;
    itemType_ = static_cast<EItemType>(tab);
    Refresh();
}

void PackagePanel::Refresh() {
    tabs_.ShowOpen(static_cast<int>(itemType_));
    RefreshPackageItems();
    RefreshDesc();
}

void PackagePanel::RefreshPackageItems() {
    listItemsInstInfo_ = ItemInstInfoBase::GetItemsByType(itemType_);
    // The list and the choice are both set before the scroll view gets its count, because the
    // cells read both when they are placed.
    curItem_ = listItemsInstInfo_.empty() ? nullptr : listItemsInstInfo_.front();
    scrollViewMgrPackageItems_->setItemRealCount<PackageItem>(std::ssize(listItemsInstInfo_));
}

void PackagePanel::RefreshDesc() {
    labelNoItem_->SetActive(!curItem_);
    goDesc_->SetActive(curItem_ != nullptr);
    // With an empty list only the notice is shown; everything below needs a chosen stock.
    if (!curItem_) return;
    const auto row = curItem_->itemInfo();
    iconItem_->Set(row, curItem_->count());
    // Equipment is described by its bonuses, other kinds by the text of their row.
    labelDesc_->SetText(ListsEquipment() ? BonusList(row->name(), "") : row->locDescDone());
    goItemCount_->SetActive(itemType_ != EItemType::treasure);
    goBtnGet_->SetActive(false);
    goBtnSellAll_->SetActive(ListsEquipment());
    goBtnSell_->SetActive(row->bCanSell());
}

void PackagePanel::SetCurItem(Stock stock) {
    if (stock == curItem_) return;
    curItem_ = std::move(stock);
    RefreshDesc();
    // Only the marks are redrawn, which clears the old one and sets the new one. Refresh would not
    // do here, since it would choose the first entry again.
    for (const UIScrollViewMgr::Item* cell : scrollViewMgrPackageItems_->getItems().items())
        static_cast<PackageItem&>(*cell->exItem).ShowChosenMark();
}

bool PackagePanel::ListsEquipment() const {
    return itemType_ == EItemType::equip || itemType_ == EItemType::exclusive;
}

void PackagePanel::OnGetClick() {
    if (curItem_) ItemSourcePanel::Show(curItem_->itemInfo());
}

void PackagePanel::OnSellClick() {
    // No test for null is needed: SellItemPanel closes itself when it is given no stock.
    SellItemPanel::Show(curItem_);
}

void PackagePanel::OnSellAllClick() {
    // The dialog gets the whole list of the tab and does its own sorting and filtering.
    if (itemType_ == EItemType::exclusive) SellExclusiveByQualityPanel::Show(listItemsInstInfo_);
    if (itemType_ == EItemType::equip) SellItemByQualityPanel::Show(listItemsInstInfo_);
}

}  // namespace Tavrin
