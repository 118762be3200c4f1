/*
 * Draws one shop offer from values that the caller has already worked out, including the price as
 * text. Set stores most of them, has Refresh draw those, and then applies the bargain look and the
 * currency sprite itself. These last two are not stored, so a lone Refresh leaves them as the
 * latest Set made them.
 */
#include "ui/meta/items/IconShopItem.h"

#include "data/records/item/ItemInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {
namespace {

constexpr int kBargain = 1;
constexpr engine::Color kBargainOutline = engine::Color::FromBytes(64, 20, 15);
constexpr engine::Color kPlainOutline = engine::Color::FromBytes(30, 33, 56);

}  // namespace

ENGINE_COMPONENT(IconShopItem);

void IconShopItem::Describe(engine::Fields& fields) {
    fields.Optional("icon", icon_);
    fields.Optional("iconFrame", iconFrame_);
    fields.Optional("detail", detail_);
    // priceUnit, costPerformanceFrame, itemName and lblPrice are dereferenced without a null test
    // in Set or Refresh, so a template has to have them.
    fields("priceUnit", priceUnit_);
    fields("costPerformanceFrame", costPerformanceFrame_);
    fields("itemName", itemName_);
    fields("lblCount", lblCount_);
    fields("lblPrice", lblPrice_);
    fields.Optional("labelReqHero", labelReqHero_);
    fields.Optional("goSellOut", goSellOut_);
}

void IconShopItem::Set(std::optional<std::string> iconName, std::string frameName, std::string name,
                       int count, int costPerformance, std::string price, const std::string& priceUnit,
                       bool soldOut, std::string reqHero) {
    iconName_ = std::move(iconName);
    frameName_ = std::move(frameName);
    locName_ = std::move(name);
    count_ = count;
    price_ = std::move(price);
    bSellOut_ = soldOut;
    reqHero_ = std::move(reqHero);
    Refresh();

    const bool bargain = costPerformance == kBargain;
    costPerformanceFrame_->SetSpriteName(bargain ? "srk2" : "srk1");
    itemName_->effectColor = bargain ? kBargainOutline : kPlainOutline;
    // A currency's sprite has the currency's name.
    const bool hasIcon = priceUnit == ItemInfo::baozi || priceUnit == ItemInfo::jinbi;
    // Any unit but these two hides the sprite, and the price text stands alone.
    Fill::Show(priceUnit_, hasIcon);
    if (hasIcon) priceUnit_->SetSpriteName(priceUnit);
    lblPrice_->SetText(price_);
}

void IconShopItem::Refresh() {
    // A missing icon name hides the cell; an empty string counts as a name and does not.
    Node().SetActive(iconName_.has_value());
    if (!iconName_) return;
    Fill::SetSpriteAndFit(icon_, *iconName_);
    Fill::Show(iconFrame_, !frameName_.empty());
    Fill::SetSpriteAndFit(iconFrame_, frameName_);
    itemName_->SetText(locName_);
    // A single piece goes without a number, while a count of 0 would still be shown.
    Fill::Show(lblCount_, count_ != 1);
    Fill::SetText(lblCount_, count_);
    lblPrice_->SetText(price_);
    if (goSellOut_) {
        goSellOut_->SetActive(bSellOut_);
        // The gray follows the sold-out state in both directions, so a reused cell regains its
        // colour when its next offer is in stock. A template without the mark leaves the gray to
        // callers of SetIconGray.
        SetIconGray(bSellOut_);
    }
    Fill::Show(labelReqHero_, !reqHero_.empty());
    Fill::SetText(labelReqHero_, reqHero_);
}

void IconShopItem::SetIconGray(bool gray) {
    UIGrayTool::setSprite(icon_, gray);
    UIGrayTool::setSprite(iconFrame_, gray);
}

}  // namespace Tavrin
