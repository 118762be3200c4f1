/*
 * Lets the player pick how many pieces of one stock to sell, then trades them for the item's sale
 * currency. onShow accepts a stock and starts at 1, and the buttons change the number through
 * SetCount, which keeps label and price in step. Confirming drops the stock first, so later clicks
 * find nothing to act on.
 */
#include "ui/meta/inventory/SellItemPanel.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/item/ItemInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {

ENGINE_COMPONENT(SellItemPanel);

void SellItemPanel::Show(const std::shared_ptr<ItemInstInfoBase>& stock) {
    UIManager::showPanel(PanelDef::SellItem, {stock});
}

void SellItemPanel::Describe(engine::Fields& fields) {
    fields("item", item_);
    fields("labelSellCount", labelSellCount_);
    // The handlers are published by name, so renaming one here breaks whatever refers to it by
    // that name.
    fields.Method("OnReduceClick", this, &SellItemPanel::OnReduceClick);
    fields.Method("OnAddClick", this, &SellItemPanel::OnAddClick);
    fields.Method("OnMaxClick", this, &SellItemPanel::OnMaxClick);
    fields.Method("OnOKClick", this, &SellItemPanel::OnOKClick);
}

void SellItemPanel::onShow(const PanelArgs& args) {
    const auto* stock = args.Find<std::shared_ptr<ItemInstInfoBase>>(0);
    // A stock without an item row is refused too, since the icon and OnOKClick use the row
    // unchecked.
    itemInst_ = stock && *stock && (*stock)->itemInfo() ? *stock : nullptr;
    if (!itemInst_) return UIManager::hideTopPanel();
    item_->Set(itemInst_->itemInfo(), itemInst_->count());
    SetCount(1);
}

void SellItemPanel::SetCount(int count) {
    if (!itemInst_) return;
    // The lower bound is applied last and wins. With 3 in stock, 5 becomes 3 and 0 becomes 1; with
    // none left the result is still 1.
    curCount_ = std::max(std::min(count, itemInst_->count()), 1);
    labelSellCount_->SetText(base::Format("{0}/{1}", curCount_, itemInst_->count()));
    item_->SetTotalSellPrice(curCount_);
}

void SellItemPanel::OnAddClick() {
    SetCount(base::SaturatingAdd(curCount_, 1));
}

void SellItemPanel::OnMaxClick() {
    if (itemInst_) SetCount(itemInst_->count());
}

void SellItemPanel::OnOKClick() {
    // Letting go of the stock keeps a second click, while the dialog closes, from selling again.
    const auto stock = std::exchange(itemInst_, nullptr);
    if (!stock) return;
    UIManager::hideTopPanel();
    const auto row = stock->itemInfo();
    SaveTransaction::Run([&] {
        // Payment depends on the removal succeeding. Three pieces at 20 pay 60.
        if (ItemInstInfoBase::RemoveItemCount(row->name(), curCount_))
            ItemInstInfoBase::AddItemCount(row->SellType(), base::SaturatingMul(row->sellPrice(), curCount_));
    });
}

}  // namespace Tavrin
