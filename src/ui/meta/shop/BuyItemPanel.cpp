/*
 * Lets the player choose how many of one item to buy, then takes the price and hands the goods
 * over. Show opens the panel with the item as its argument, onShow keeps that item and resets the
 * count, and the count buttons all go through ChangeCount. OK either completes the purchase and
 * closes the panel, or offers the way to the shop when PayAndGive refuses. While itemInfo_ is
 * null, count changes and OK do nothing.
 */
#include "ui/meta/shop/BuyItemPanel.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/AudioMgr.h"
#include "data/records/item/ItemInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/Fill.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/items/IconItem.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {

ENGINE_COMPONENT(BuyItemPanel);

void BuyItemPanel::Show(const std::shared_ptr<ItemInfo>& item) {
    if (item && item->bCanBuy()) UIManager::showPanel(PanelDef::BuyItem, {item});
}

void BuyItemPanel::Describe(engine::Fields& fields) {
    fields("item", item_);
    fields("labelCount", labelCount_);
    fields("labelBuyCount", labelBuyCount_);
    fields.Method("OnReduceClick", this, &BuyItemPanel::OnReduceClick);
    fields.Method("OnAddClick", this, &BuyItemPanel::OnAddClick);
    fields.Method("OnAdd10Click", this, &BuyItemPanel::OnAdd10Click);
    fields.Method("OnOKClick", this, &BuyItemPanel::OnOKClick);
}

void BuyItemPanel::onShow(const PanelArgs& args) {
    itemInfo_ = args.Get<std::shared_ptr<ItemInfo>>(0);
    if (!itemInfo_) return UIManager::hideTopPanel();
    item_->Set(itemInfo_, 0);
    Fill::SetText(labelCount_, ItemInstInfoBase::GetItemCount(itemInfo_->name()));
    curCount_ = 1;
    // A change of 0 leaves the count at 1 and just fills in the count label and the total price.
    ChangeCount(0);
}

void BuyItemPanel::ChangeCount(int change) {
    if (!itemInfo_) return;
    // The sum saturates instead of wrapping, and the floor is applied after it: from 1, +10 gives
    // 11, while -1 gives 0 and is raised back to 1. A treasure keeps the 1 that onShow set.
    if (!itemInfo_->IsTreasure()) curCount_ = std::max(base::SaturatingAdd(curCount_, change), 1);
    Fill::SetText(labelBuyCount_, curCount_);
    item_->SetTotalBuyPrice(curCount_);
}

void BuyItemPanel::OnOKClick() {
    if (!itemInfo_) return;
    if (itemInfo_->IsTreasure() && TreasureInstInfo::IsHaveTreasure(itemInfo_->name()))
        return ClientMessage::show(LocalizationInfo::getText("UI.item.alreadyOwned"));
    if (!PayAndGive()) return OfferShop();
    // A second click, while the dialog closes, must not buy again.
    itemInfo_ = nullptr;
    AudioMgr::playSound("UI/coin");
    UIManager::hideTopPanel();
}

bool BuyItemPanel::PayAndGive() const {
    const std::string currency = itemInfo_->BuyType();
    // Widened before the multiplication, since 50,000 pieces at 50,000 each make 2,500,000,000,
    // more than a 32-bit int holds. A total of 0 or less is refused just as a shortage is.
    const std::int64_t total = std::int64_t{itemInfo_->buyPrice()} * curCount_;
    if (total <= 0 || total > ItemInstInfoBase::GetItemCount(currency)) return false;
    SaveTransaction::Run([&] {
        ItemInstInfoBase::RemoveItemCount(currency, static_cast<int>(total));
        ItemInstInfoBase::AddItemCount(itemInfo_->name(), curCount_);
    });
    return true;
}

void BuyItemPanel::OfferShop() const {
    const char* shortage =
        itemInfo_->BuyType() == ItemInfo::baozi ? "UI.Baozi.NotEnough" : "UI.Money.NotEnough";
    MsgBoxOkCancel::show(LocalizationInfo::getText(shortage) + LocalizationInfo::getText("UI.goto.shop"), [] {
        UIManager::hideTopPanel([] { ShopPanel::Show(ShopItemCategory::resource); });
    });
}

}  // namespace Tavrin
