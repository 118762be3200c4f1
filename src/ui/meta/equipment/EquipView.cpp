/*
 * Ranks up and smelts the piece at one position of the hero that Set hands over. Refresh passes
 * hero and position to the two sheets. A rank-up click ends in effects, in a message about the
 * highest rank, or in TellWhatIsLacking, which looks for the missing material. The surrounding
 * CardAttrPanel is told when the view closes, gives the place for one effect and is refreshed
 * after smelting.
 */
#include "ui/meta/equipment/EquipView.h"

#include <algorithm>

#include "core/util/CTools.h"
#include "data/records/item/EquipNeedInfo.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/item/Items.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/cards/CardAttrPanel.h"
#include "ui/meta/equipment/EquipRankUpSheet.h"
#include "ui/meta/equipment/EquipSmeltSheet.h"
#include "ui/meta/items/IconItem.h"
#include "ui/meta/shop/ShopPanel.h"

namespace Tavrin {
namespace {

constexpr char kRankUpEffect[] = "SkillsAnim/UI_jineng_01";
constexpr int kCostIconsWithEffect = 2;
constexpr int kLeastSmeltQuality = 5;

bool IsShort(const items& material) {
    return ItemInstInfoBase::GetItemCount(material.itemName) < material.count;
}

}  // namespace

ENGINE_COMPONENT(EquipView);

void EquipView::Describe(engine::Fields& fields) {
    fields("RankUp", rankUp_);
    fields("Smelting", smelting_);
    fields("goBtnEquipRankUp", goBtnEquipRankUp_);
    fields("goClose", goClose_);
}

void EquipView::OnWake() {
    kit::BindClick(goBtnEquipRankUp_, this, &EquipView::OnEquipRankUpClick);
    kit::BindClick(goClose_, this, &EquipView::OnCloseClick);
    // The screen is looked up once here for the callback, so the view must already sit under a
    // CardAttrPanel when it wakes.
    smelting_->onChange = {Screen().Get(), &CardAttrPanel::Refresh};
}

engine::Ref<CardAttrPanel> EquipView::Screen() const {
    return Node().GetComponentInParent<CardAttrPanel>();
}

void EquipView::Set(std::shared_ptr<HeroInstInfo> hero, eEquipPos pos) {
    hii_ = std::move(hero);
    curPos_ = pos;
    Refresh();
}

void EquipView::Refresh() {
    // Set keeps the hero and position even while the view is hidden, so a Refresh after it is
    // shown can draw them.
    if (!hii_ || !Node().ActiveSelf()) return;
    rankUp_->Set(*hii_, curPos_);
    const auto worn = hii_->GetEquipInfo(curPos_);
    smelting_->Set(hii_->name(), curPos_, worn && worn->quality() >= kLeastSmeltQuality);
}

void EquipView::OnEquipRankUpClick() {
    if (hii_->EquipRankUp(curPos_)) return PlayRankUpEffects();
    // With a maximum of 7, a failure at rank 6 is put down to materials and one at rank 7 to the
    // limit.
    if (hii_->GetEquipRank(curPos_) < ConfigInstInfo::HeroMaxStar()) return TellWhatIsLacking();
    ClientMessage::show(LocalizationInfo::getText("UI.Equipnorankup"));
}

void EquipView::PlayRankUpEffects() {
    const auto& icons = rankUp_->listRankUpNeedItems();
    for (int i = 0; i < std::min<int>(kCostIconsWithEffect, std::ssize(icons)); ++i) {
        if (icons[i]->Node().ActiveSelf()) CTools::loadPrefab(kRankUpEffect, &icons[i]->Node(), true);
    }
    CTools::loadPrefab(kRankUpEffect, Screen()->getEquipTransfrom(curPos_), true);
}

// Money can be bought, so that lack comes with the way to the shop.
void EquipView::TellWhatIsLacking() {
    // The recipe is filed under the piece it produces, so the next piece's name is looked up, not
    // the worn one's.
    const auto recipe = EquipNeedInfo::datasByName()[hii_->GetEquipNameNext(curPos_)];
    if (!recipe) return;
    // The first short entry in recipe order decides the message, even if more are short.
    const auto lacking = std::ranges::find_if(recipe->listItems(), IsShort);
    if (lacking == recipe->listItems().end()) return;
    const bool gold = lacking->itemName == ItemInfo::jinbi;
    if (!gold && lacking->itemName != ItemInfo::baozi)
        return ClientMessage::show(LocalizationInfo::getText("UI.Material.NotEnough"));
    const std::string lack = LocalizationInfo::getText(gold ? "UI.Money.NotEnough" : "UI.Baozi.NotEnough");
    MsgBoxOkCancel::show(lack + LocalizationInfo::getText("UI.goto.shop"), &EquipView::openShop);
}

void EquipView::openShop() {
    // hideTopPanel takes whichever panel is on top, so it has to run before the shop opens.
    UIManager::hideTopPanel();
    ShopPanel::Show(ShopItemCategory::resource);
}

void EquipView::OnCloseClick() {
    Screen()->SetCurEquipPos(eEquipPos::end);
}

}  // namespace Tavrin
