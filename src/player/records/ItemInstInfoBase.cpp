/*
 * Routes operations on a name to the store that holds it: equipment, items or treasures. RowOf
 * finds the content row, and HasStock tells names that have a count from treasures, which are
 * owned or not. Adding and removing check their input first and log a refusal, then write through
 * the store's own class. The listing methods gather records from those stores under the common
 * base type.
 */
#include "player/records/ItemInstInfoBase.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/item/TreasureInfo.h"
#include "engine/Log.h"
#include "player/records/EquipInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kGainInterval = 0.5f;

std::shared_ptr<ItemInfo> RowOf(const std::string& name) {
    if (auto equipment = EquipmentInfo::datasByName()[name]) return equipment;
    if (auto item = ItemInfo::datasByName()[name]) return item;
    return TreasureInfo::datasByName()[name];
}

bool HasStock(const std::string& name) {
    return EquipmentInfo::IsEquipment(name) || ItemInfo::IsItem(name);
}

// Returns false so that a caller can log and refuse in one statement.
bool Refuse(const std::string& reason) {
    engine::Log::Info("error: " + reason);
    return false;
}

// A treasure or an unknown name matches neither branch, so nothing changes.
void SetStock(const std::string& name, int count, bool showPop) {
    if (EquipmentInfo::IsEquipment(name)) {
        EquipInstInfo::SetCount(name, count, showPop);
    } else if (ItemInfo::IsItem(name)) {
        ItemInstInfo::SetCount(name, count, showPop);
    }
}

template <class Records>
std::vector<std::shared_ptr<ItemInstInfoBase>> AsItems(const Records& records) {
    // The range constructor converts each pointer to the base type; the records themselves are
    // shared, not copied.
    return {records.begin(), records.end()};
}

std::vector<std::string> EquippedTreasures(const std::function<bool(const std::string& belong)>& isBearer) {
    std::vector<std::string> names;
    for (const auto& treasure : TreasureInstInfo::datas().All()) {
        if (treasure->IsEquiped() && isBearer(treasure->belong())) names.push_back(treasure->name());
    }
    return names;
}

}  // namespace

std::shared_ptr<ItemInfo> ItemInstInfoBase::itemInfo() const {
    return RowOf(name());
}

EItemType ItemInstInfoBase::GetItemType(const std::string& name) {
    const auto row = RowOf(name);
    if (!row) return EItemType::none;
    // A treasure row reports treasure here whatever its itemType says.
    return row->IsTreasure() ? EItemType::treasure : row->itemType();
}

int ItemInstInfoBase::GetItemCount(const std::string& name) {
    if (EquipmentInfo::IsEquipment(name)) return EquipInstInfo::GetEquipCount(name);
    return ItemInfo::IsItem(name) ? ItemInstInfo::GetItemCount(name) : 0;
}

void ItemInstInfoBase::SetItemCount(const std::string& name, int count) {
    SetStock(name, count, true);
}

bool ItemInstInfoBase::AddItemCount(const std::string& name, int delta, bool showPop) {
    if (delta <= 0) return Refuse("AddItemCount <=0");
    if (!RowOf(name)) return Refuse("can't find item :" + name);
    // The row exists but has no stock, so it is a treasure. The amount and showPop play no part in
    // this branch.
    if (!HasStock(name)) return TreasureInstInfo::AddNewTreasure(name, true);
    SetStock(name, base::SaturatingAdd(GetItemCount(name), delta), showPop);
    return true;
}

bool ItemInstInfoBase::RemoveItemCount(const std::string& name, int delta) {
    if (delta <= 0) return Refuse("RemoveItemCount <=0");
    if (!HasStock(name)) return Refuse("can't find item :" + name);
    const int stock = GetItemCount(name);
    // Checked before anything is written: from a stock of 5, removing 3 leaves 2, and removing 7
    // is refused with the 5 untouched.
    if (stock < delta) return Refuse("RemoveItemCount: not enough Item ");
    // Items go through RemoveItem rather than SetStock, because that is where the events for spent
    // currency are raised.
    if (!EquipmentInfo::IsEquipment(name)) return ItemInstInfo::RemoveItem(name, delta);
    EquipInstInfo::SetCount(name, stock - delta, true);
    return true;
}

std::vector<std::shared_ptr<ItemInstInfoBase>> ItemInstInfoBase::GetItemsByType(EItemType type) {
    const auto isListed = [&](const ItemInstInfoBase& stock) {
        // The order matters. A name without a content row has type none, which the callers below
        // never ask for, so the type test keeps itemInfo() from being null when it is
        // dereferenced.
        return stock.count() > 0 && stock.GetItemType() == type && !stock.itemInfo()->isCurrency();
    };
    switch (type) {
        // Both types live in the equipment store, and isListed separates them by type.
        case EItemType::equip:
        case EItemType::exclusive: return AsItems(EquipInstInfo::datas().Where(isListed));
        case EItemType::other: return AsItems(ItemInstInfo::datas().Where(isListed));
        case EItemType::treasure: {
            // The owned treasures, then any stock left of an item that is a treasure by its type.
            auto listed = AsItems(TreasureInstInfo::datas().Where(
                [](const TreasureInstInfo& owned) { return owned.treasureInfo() != nullptr; }));
            const auto stocks = AsItems(ItemInstInfo::datas().Where([](const ItemInstInfo& stock) {
                return stock.count() > 0 && stock.GetItemType() == EItemType::treasure;
            }));
            listed.insert(listed.end(), stocks.begin(), stocks.end());
            return listed;
        }
        default: return {};
    }
}

std::vector<std::string> ItemInstInfoBase::GetEquipedTreasure(const std::string& heroName) {
    return EquippedTreasures(
        [&](const std::string& belong) { return heroName.empty() || belong == heroName; });
}

std::vector<std::string> ItemInstInfoBase::GetEquipedTreasureByHeros(
    const std::vector<std::string>& heroNames) {
    // The stored bearer is trimmed before the comparison, but the given names are compared as they
    // are. An empty list matches nothing.
    return EquippedTreasures(
        [&](const std::string& belong) { return std::ranges::count(heroNames, base::Trim(belong)) > 0; });
}

void ItemInstInfoBase::ShowGain(const std::string& name, int amount) {
    const auto row = RowOf(name);
    if (!row) return;
    // The text is built now and captured by value with the name, since the callback runs at
    // commit, when the caller's string may be gone. A name shown as Rice with an amount of 5 reads
    // "Rice+5".
    SaveTransaction::OnCommit([name, text = base::Format("{0}+{1}", row->locNameDone(), amount)] {
        UIManager::addPopMsg(text, name, {}, false, kGainInterval);
    });
}

}  // namespace Tavrin
