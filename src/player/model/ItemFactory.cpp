/*
 * Turns a name into an item by looking up its table row and building the class that the row calls
 * for. The two public methods differ only in the table they search, and DoCreate does the rest.
 */
#include "player/model/ItemFactory.h"

#include <algorithm>

#include "data/records/item/EquipmentInfo.h"
#include "player/model/Equipment.h"

namespace Tavrin {

std::shared_ptr<Item> ItemFactory::CreateItem(const std::string& name, AvatarBase* owner, int count,
                                              int enhancedTimes) {
    return DoCreate(name, ItemInfo::datasByName()[name], owner, count, enhancedTimes);
}

std::shared_ptr<Item> ItemFactory::CreateEquipment(const std::string& name, AvatarBase* owner, int count,
                                                   int enhancedTimes) {
    return DoCreate(name, EquipmentInfo::datasByName()[name], owner, count, enhancedTimes);
}

std::shared_ptr<Item> ItemFactory::DoCreate(const std::string& name, std::shared_ptr<ItemInfo> info,
                                            AvatarBase* owner, int count, int enhancedTimes) {
    if (!info) return nullptr;
    // Only the upper end is capped: a count above MAX_ENHANCE_TIMES is lowered to it, a smaller
    // one passes unchanged.
    const int enhancement = std::min(enhancedTimes, Item::MAX_ENHANCE_TIMES);
    const auto& slots = Item::eItemSubType::EquipTypes;
    // The row's subtype picks the class, not the method called, so CreateItem also gives an
    // Equipment when its row has a worn subtype.
    const bool isEquipment = std::find(slots.begin(), slots.end(), info->subType()) != slots.end();
    const std::shared_ptr<Item> item =
        isEquipment ? std::make_shared<Equipment>(name, std::move(info), count, owner, enhancement)
                    : std::make_shared<Item>(name, std::move(info), count, owner, enhancement);
    item->ReadUpgrade();
    return item;
}

}  // namespace Tavrin
