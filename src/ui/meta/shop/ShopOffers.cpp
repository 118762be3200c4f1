/*
 * Decides whether an offer is sold out, and carries out purchases of bundles and of single slots.
 * A bundle's goods are parsed into entries, which IsSoldOut inspects and BuyBundle grants one by
 * one. Payment and goods share one transaction, with the checks made before anything is given.
 */
#include "ui/meta/shop/ShopOffers.h"

#include "base/Numbers.h"
#include "data/records/item/ItemInfo.h"
#include "player/records/EquipInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ShopItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {
namespace {

struct Entry {
    std::string type;
    std::string name;
    int count;
};

// ParseItems fills three parallel lists; the same index in each describes one entry.
std::vector<Entry> EntriesOf(const ShopItemInfo& bundle) {
    std::vector<std::string> types, names;
    std::vector<int> counts;
    ShopItemInfo::ParseItems(bundle.Items(), types, names, counts);
    std::vector<Entry> entries;
    for (size_t i = 0; i < types.size(); ++i) entries.push_back({types[i], names[i], counts[i]});
    return entries;
}

// Only items and equipment use the count; a treasure or hero is granted once, and an unknown type
// grants nothing. A hero already owned is skipped, which can happen when a later entry kept the
// bundle on sale.
void Grant(const Entry& entry) {
    const auto& [type, name, count] = entry;
    if (type == "item") ItemInstInfoBase::AddItemCount(name, count);
    if (type == "treasure") TreasureInstInfo::AddNewTreasure(name);
    if (type == "equipment")
        EquipInstInfo::SetCount(name, base::SaturatingAdd(EquipInstInfo::GetEquipCount(name), count));
    if (type == "hero" && !HeroInstInfo::HasHero(name)) HeroInstInfo::AddNew(name, false);
}

}  // namespace

// Each treasure or hero overwrites the answer of the one before: an owned treasure followed by a
// hero not yet owned gives true, then false, so the bundle stays on sale.
bool ShopOffers::IsSoldOut(const ShopItemInfo& bundle) {
    bool soldOut = false;
    for (const Entry& entry : EntriesOf(bundle)) {
        if (entry.type == "treasure") soldOut = TreasureInstInfo::IsHaveTreasure(entry.name);
        if (entry.type == "hero") soldOut = HeroInstInfo::HasHero(entry.name);
    }
    return soldOut;
}

bool ShopOffers::BuyBundle(const ShopItemInfo& bundle) {
    if (IsSoldOut(bundle) || ItemInstInfoBase::GetItemCount(bundle.Unit()) < bundle.Price()) return false;
    SaveTransaction::Run([&] {
        // A price of 0 cannot be removed, and the bundle is given all the same.
        ItemInstInfoBase::RemoveItemCount(bundle.Unit(), bundle.Price());
        for (const Entry& entry : EntriesOf(bundle)) Grant(entry);
    });
    return true;
}

// A sold-out slot never opens a transaction. Inside it the payment comes first, so a failed
// removal returns before the item is added or the slot is marked.
bool ShopOffers::BuySlot(ShopItemInstInfo& slot) {
    return !slot.bSellOut() && SaveTransaction::Run([&] {
        if (!ItemInstInfoBase::RemoveItemCount(ItemInfo::baozi, slot.buyPrice())) return false;
        ItemInstInfoBase::AddItemCount(slot.itemName(), 1);
        slot.SetBSellOut(true);
        return true;
    });
}

}  // namespace Tavrin
