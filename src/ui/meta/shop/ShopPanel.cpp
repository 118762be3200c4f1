/*
 * Runs the shop screen: its tabs, the list of offers, the purchases and the detail box. Opening
 * the panel or changing the tab leads to Refresh, which refills listItemsInstInfo_ and resizes the
 * scroll list, whose cells then pick their offers by position. A cell sends a purchase to
 * ShopOffers and afterwards refreshes the list, or tells the player what is short. The panel also
 * listens to the item table, to create a card group when a certain map arrives.
 */
#include "ui/meta/shop/ShopPanel.h"

#include "core/AudioMgr.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/item/ItemInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/meta/cards/RowWatch.h"
#include "ui/meta/items/IconShopItem.h"
#include "ui/meta/items/ItemRows.h"
#include "ui/meta/shop/ShopOffers.h"

namespace Tavrin {
namespace {

// In the order of ShopItemCategory.
constexpr const char* kTabKeys[] = {"UI.hotSale", "UI.resource", "UI.item"};
constexpr char kBonusIndent[] = "      ";

// Gold has words of its own; any other price is one that the player cannot afford yet.
std::string ShortageOf(const std::string& unit) {
    return LocalizationInfo::getText(unit == ItemInfo::jinbi ? "UI.Money.NotEnough" : "UI.Baozi.NotEnough");
}

}  // namespace

// One offer: a bundle, or a slot of the day's exclusives.
class ShopPanel::ShopExItem : public UIScrollViewMgr::ExItem {
public:
    void init(engine::SceneObject* cell) override {
        ExItem::init(cell);
        shop_ = cell->GetComponentInParent<ShopPanel>();
        iconItem_ = cell->GetComponent<IconShopItem>();
        kit::BindClick(iconItem_->costPerformanceFrame(), this, &ShopExItem::OnItemClick);
        kit::BindClick(iconItem_->detail(), this, &ShopExItem::OnItemDetailClick);
    }

    // Ends the watch on the slot's row, so that a cleared cell is no longer redrawn by it.
    void clear() override { watch_.Stop(); }

protected:
    void onReposition() override {
        info_ = shop_->listItemsInstInfo_.at(posIndex());
        // Null for a bundle. The rest of the cell tests slot_ to choose between the two kinds of
        // offer, so it has to be set anew at each position, or a reused cell would treat a bundle
        // as its former slot.
        slot_ = std::dynamic_pointer_cast<ShopItemInstInfo>(info_);
        watch_.Follow(slot_, {this, &ShopExItem::Refresh});
        Refresh();
    }

private:
    void Refresh() {
        // A cell that the list no longer needs must stay hidden.
        if (posIndex() >= std::ssize(shop_->listItemsInstInfo_)) return;
        // A slot takes its name, icon and price from elsewhere than a bundle does, so it is drawn
        // separately.
        if (slot_) return ShowSlot();
        iconItem_->Set(info_->Icon(), "", info_->locNameDone(), 1, info_->CostPerformance(),
                       std::to_string(info_->Price()), info_->Unit(), ShopOffers::IsSoldOut(*info_), "");
    }

    // A slot stores just the name of its piece; the looks come from the equipment table. If the
    // piece is not there, the cell is hidden. A piece whose required hero is not found is still
    // shown, with an empty hero name.
    void ShowSlot() {
        const auto piece = EquipmentInfo::datasByName()[slot_->itemName()];
        if (!piece) return show(false);
        const auto hero = HeroInfo::datasByName()[piece->reqHero()];
        iconItem_->Set(piece->icon(), piece->IconBg(), piece->locNameDone(), 1, 0,
                       std::to_string(slot_->buyPrice()), ItemInfo::baozi, slot_->bSellOut(),
                       hero ? hero->locNameDone() : "");
    }

    void OnItemClick() {
        if (!info_) return;
        // Redrawn first, so that the sold-out test below sees the present state and not the one
        // from when the cell was last drawn.
        Refresh();
        if (iconItem_->bSellOut()) return;
        if (slot_ ? ShopOffers::BuySlot(*slot_) : ShopOffers::BuyBundle(*info_)) {
            AudioMgr::playSound("UI/coin");
            // What was bought may sell out other bundles too.
            return shop_->scrollViewMgrPackageItems_->refresh();
        }
        // Sold-out offers have already returned above, so a refusal that gets here is taken as a
        // shortage. A slot is always paid in baozi, a bundle in its own unit.
        MsgBoxOK::show(slot_ ? LocalizationInfo::getText("UI.Baozi.NotEnough") : ShortageOf(info_->Unit()));
    }

    void OnItemDetailClick() {
        if (!info_) return;
        if (!slot_) return shop_->ShowDetail(info_->locNameDone(), info_->locDescDone());
        const auto piece = EquipmentInfo::datasByName()[slot_->itemName()];
        if (!piece) return;
        // Worn or exclusive pieces are described by their list of bonuses, others by their written
        // description.
        const bool worn = piece->itemType() == EItemType::equip || piece->bIsExclusive();
        shop_->ShowDetail(piece->locNameDone(),
                          worn ? BonusList(piece->name(), kBonusIndent) : piece->locDescDone());
    }

    engine::Ref<ShopPanel> shop_;
    engine::Ref<IconShopItem> iconItem_;
    std::shared_ptr<ShopItemInfo> info_;
    std::shared_ptr<ShopItemInstInfo> slot_;  // The same offer, when it is a slot.
    RowWatch watch_;
};

ENGINE_COMPONENT(ShopPanel);

void ShopPanel::Show(ShopItemCategory tab) {
    UIManager::showPanel(PanelDef::Shop, {tab});
}

void ShopPanel::Describe(engine::Fields& fields) {
    fields("gridItemTypes", gridItemTypes_);
    fields("scrollViewMgrPackageItems", scrollViewMgrPackageItems_);
    fields("detail", detail_);
    fields("labelRefreshTime", labelRefreshTime_);
    fields("detailNamelbl", detailNamelbl_);
    fields("detailDesclbl", detailDesclbl_);
    fields.Method("OnButtonCloseDetail", this, &ShopPanel::OnButtonCloseDetail);
}

void ShopPanel::OnWake() {
    // The position of a key in kTabKeys is the tab number that OnTabClick casts to
    // ShopItemCategory, so both orders must change together.
    tabs_.init(gridItemTypes_, kTabKeys, {this, &ShopPanel::OnTabClick});
    Tables::registNotify(ItemInstInfo::tableName(), {this, &ShopPanel::itemUpdate});
}

void ShopPanel::onShow(const PanelArgs& args) {
    itemType_ = args.Get(0, ShopItemCategory::hotSale);
    // Closes a detail box left open from an earlier visit, which would describe an offer of
    // another list.
    OnButtonCloseDetail();
    Refresh();
}

void ShopPanel::OnTabClick(int tab) {
    // A click on the open tab does nothing, so the list is not rebuilt for it.
    if (static_cast<ShopItemCategory>(tab) == itemType_) return;
    itemType_ = static_cast<ShopItemCategory>(tab);
    Refresh();
}

void ShopPanel::Refresh() {
    tabs_.ShowOpen(static_cast<int>(itemType_));
    RefreshShopItems();
}

void ShopPanel::RefreshShopItems() {
    const bool daily = itemType_ == ShopItemCategory::equipment;
    labelRefreshTime_->SetActive(daily);
    if (daily) {
        const auto slots = ShopItemInstInfo::getListShopExclusives();
        // Copied element by element because the slots come as pointers to the derived type; cells
        // get that type back with a dynamic cast.
        listItemsInstInfo_.assign(slots.begin(), slots.end());
    } else {
        listItemsInstInfo_ = ShopItemInfo::GetItemsByCategory(static_cast<int>(itemType_));
    }
    // Comes after the list is filled, since cells look up their offers in it by position.
    scrollViewMgrPackageItems_->setItemRealCount<ShopExItem>(std::ssize(listItemsInstInfo_));
}

void ShopPanel::ShowDetail(const std::string& name, const std::string& description) {
    detail_->SetActive(true);
    detailNamelbl_->SetText(name);
    detailDesclbl_->SetText(description);
}

// The map of Jin comes with a first formation of that camp.
void ShopPanel::itemUpdate(Tables::Opt opt, int id) {
    // The lookups may find nothing for this id, in which case there is nothing to do. Only a row
    // of subtype "map" goes on to the check for the Jin map.
    const auto stock = ItemInstInfo::datas().Find(id);
    const auto row = stock ? stock->itemInfo() : nullptr;
    if (!row || row->subType() != "map" || !ItemInstInfo::HasJinMap(true)) return;
    // An existing default group ends it here, so later changes to the map's row do not add a
    // second one.
    if (HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::jin)) return;
    HeroGroupInstInfo::AddNewGroup(LocalizationInfo::getText("UI.CardGroup.Jin.Default"), ECampType::jin,
                                   HeroInstInfo::getHerosByCamp("jin"));
}

}  // namespace Tavrin
