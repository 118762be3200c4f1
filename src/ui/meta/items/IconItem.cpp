/*
 * Shows an item, or a hero's card in its place, in whichever widgets the template has. The public
 * Set overloads lead to one private overload that stores the row with its flags and calls Refresh,
 * which redraws from that stored state. Refresh goes from the picture to the needed count, the
 * marks and the prices, and stops early without a row or, on a template with the rank-up mark,
 * without a recipe. SetCard goes round this path and clears the row, after which the price setters
 * and the buy click do nothing.
 */
#include "ui/meta/items/IconItem.h"

#include <fmt/core.h>

#include "data/records/item/EquipNeedInfo.h"
#include "data/records/item/Items.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/records/ItemInstInfoBase.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"
#include "ui/meta/detail/DetailPanel.h"
#include "ui/meta/items/ItemRows.h"
#include "ui/meta/shop/BuyItemPanel.h"

namespace Tavrin {
namespace {

// The treasure ornament is laid out in a model's units.
constexpr float kOrnamentScale = 25;

// The price of a single piece. The currency's name also serves as the name of its sprite.
struct Price {
    int amount = 0;
    std::string currency;
};

// Equipment is priced by its quality, and not by the price columns.
Price BuyPrice(const ItemInfo& item) {
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    return equipment ? Price{equipment->buyPrice(), equipment->BuyType()}
                     : Price{item.buyPrice(), item.BuyType()};
}

Price SellPrice(const ItemInfo& item) {
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    return equipment ? Price{equipment->sellPrice(), equipment->SellType()}
                     : Price{item.sellPrice(), item.SellType()};
}

std::string Total(const Price& price, int count) {
    // The amount is widened before the multiplication, so the product is not cut to an int: 50000
    // pieces at 50000 each give 2500000000, more than 32 signed bits hold.
    return std::to_string(std::int64_t{price.amount} * count);
}

}  // namespace

ENGINE_COMPONENT(IconItem);

void IconItem::Describe(engine::Fields& fields) {
    fields.Optional("sprIcon", sprIcon_);
    fields.Optional("sprFrame", sprFrame_);
    fields.Optional("sprFrame_r", sprFrame_r_);
    fields.Optional("sprFrame_treasure", sprFrame_treasure_);
    fields.Optional("lblName", lblName_);
    fields.Optional("sliCount", sliCount_);
    fields.Optional("lblCount", lblCount_);
    fields.Optional("sprCanRankUp", sprCanRankUp_);
    fields.Optional("goChoose", goChoose_);
    fields.Optional("sprChooseMask", sprChooseMask_);
    fields.Optional("lblNeedCount", lblNeedCount_);
    fields.Optional("lblSellPrice", lblSellPrice_);
    fields.Optional("sprSellType", sprSellType_);
    fields.Optional("lblBuyPrice", lblBuyPrice_);
    fields.Optional("sprBuyType", sprBuyType_);
    fields.Optional("lblReqHero", lblReqHero_);
    fields("bCanBuy", bCanBuy);
}

void IconItem::OnWake() {
    // The plain frame takes the click if the template has one, else the rank-up frame does. The
    // flag is tested here and not at the click, so setting it after waking binds nothing.
    if (bCanBuy) kit::BindClick(sprFrame_ ? sprFrame_ : sprFrame_r_, this, &IconItem::OnBuyClick);
}

void IconItem::Set(const items& needed) {
    Set(FindItemRow(needed.itemName), needed.count);
}

void IconItem::Set(std::shared_ptr<ItemInfo> info, int needCount) {
    Set(std::move(info), needCount, false, false);
}

void IconItem::Set(std::shared_ptr<ItemInfo> info, bool canRankUp, bool chosen) {
    // A needed count of 0 makes ShowNeededCount hide the count widgets.
    Set(std::move(info), 0, chosen, canRankUp);
}

void IconItem::Set(std::shared_ptr<ItemInfo> info, int needCount, bool chosen, bool canRankUp) {
    info_ = std::move(info);
    needCount_ = needCount;
    bChoose_ = chosen;
    bCanRankUp_ = canRankUp;
    Refresh();
}

void IconItem::SetCard(const HeroInfo& card) {
    // The card is drawn directly, since it has no item row. A Refresh after this finds no row and
    // hides the whole object.
    info_ = nullptr;
    Node().SetActive(true);
    Fill::SetSprite(sprIcon_, card.icon() + "_a");
    Fill::SetSprite(sprFrame_, ItemInfo::quality2BG(static_cast<eQuality>(card.quality())));
    Fill::SetText(lblName_, card.locNameDone());
    Fill::Show(sprFrame_treasure_, false);
    Fill::Show(lblReqHero_, false);
    Fill::Show(lblNeedCount_, false);
}

void IconItem::Refresh() {
    Node().SetActive(info_ != nullptr);
    if (!info_) return;
    ShowPicture();
    ShowNeededCount();
    if (sprCanRankUp_) {
        // An icon with this mark shows nothing more of a piece that has no recipe.
        const bool hasRecipe = EquipNeedInfo::datasByName().ContainsKey(info_->name());
        Fill::Show(sprCanRankUp_, hasRecipe && bCanRankUp_);
        if (!hasRecipe) return;
    }
    ShowChosenMark();
    ShowPrices();
    ShowReservedHero(lblReqHero_, *info_);
}

void IconItem::ShowPicture() {
    Fill::SetSprite(sprIcon_, info_->icon());
    Fill::SetSprite(sprFrame_, info_->IconBg());
    Fill::SetSprite(sprFrame_r_, info_->IconRankUpBg());
    // The rank-up frame and the treasure ornament exclude each other. The plain frame is not part
    // of this choice.
    Fill::Show(sprFrame_r_, !info_->IsTreasure());
    Fill::Show(sprFrame_treasure_, info_->IsTreasure());
    if (sprFrame_treasure_) sprFrame_treasure_->SetLocalScale(engine::Vec3(kOrnamentScale));
    Fill::SetText(lblName_, info_->locNameDone());
}

void IconItem::ShowNeededCount() {
    Fill::Show(lblNeedCount_, needCount_ > 0);
    if (needCount_ <= 0) {
        Fill::Show(sliCount_, false);
        Fill::Show(lblCount_, false);
        return;
    }
    Fill::SetText(lblNeedCount_, needCount_);
    // A template without the bar gets the needed number alone, and the owned count is not looked
    // up.
    if (!sliCount_) return;
    const int owned = ItemInstInfoBase::GetItemCount(info_->name());
    // Owning 3 of 5 sets the bar to 0.6 and the text to 3/5; a surplus of 7 passes 1.4 to the bar
    // unclamped. The early return above keeps the divisor from being zero. Both operands are cast
    // because integer division would give 0 for any shortage.
    sliCount_->SetValue(static_cast<float>(owned) / static_cast<float>(needCount_));
    Fill::SetText(lblCount_, fmt::format("{}/{}", owned, needCount_));
}

void IconItem::ShowChosenMark() {
    const bool treasure = TreasureInfo::datasByName().ContainsKey(info_->name());
    Fill::SetSprite(sprChooseMask_, treasure ? "mask_treasure" : "黑底");
    // The mask takes the icon's size so that it covers the icon and no more. It is prepared even
    // for an icon that is not chosen; bChoose_ acts on goChoose_ alone.
    if (sprChooseMask_ && sprIcon_) sprChooseMask_->SetSize(sprIcon_->Size());
    Fill::Show(goChoose_, bChoose_);
}

void IconItem::ShowPrices() {
    // Both prices start at one piece. A total that a caller has set for several pieces is
    // therefore replaced at each full Refresh and has to be set again.
    SetTotalSellPrice(1);
    Fill::SetSprite(sprSellType_, SellPrice(*info_).currency);
    SetTotalBuyPrice(1);
    Fill::SetSprite(sprBuyType_, BuyPrice(*info_).currency);
}

void IconItem::SetIconGray(bool gray) {
    UIGrayTool::setSprite(sprIcon_, gray);
    UIGrayTool::setSprite(sprFrame_, gray);
}

void IconItem::SetTotalBuyPrice(int count) {
    if (lblBuyPrice_ && info_) lblBuyPrice_->SetText(Total(BuyPrice(*info_), count));
}

void IconItem::SetTotalSellPrice(int count) {
    if (lblSellPrice_ && info_) lblSellPrice_->SetText(Total(SellPrice(*info_), count));
}

void IconItem::OnBuyClick() {
    if (!info_) return;
    // Being buyable is tested first, so an exclusive piece that can be bought opens the purchase
    // panel. One that cannot opens its details, and anything else ends in the message.
    if (info_->bCanBuy()) return BuyItemPanel::Show(info_);
    const auto equipment = EquipmentInfo::datasByName()[info_->name()];
    if (equipment && equipment->bIsExclusive()) return DetailPanel::show(equipment, nullptr);
    ClientMessage::show(LocalizationInfo::getText("UI.ItemCannotBuy"));
}

}  // namespace Tavrin
