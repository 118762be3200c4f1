/*
 * Checks and takes the materials for combining a piece, both from the same list of three.
 */
#include "data/records/item/EquipNeedInfo.h"

#include <algorithm>

#include "player/records/ItemInstInfoBase.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {

const std::vector<items>& EquipNeedInfo::listItems() const {
    return parsedOnce([this] {
        return std::vector<items>{{item1(), count1()}, {item2(), count2()}, {item3(), count3()}};
    });
}

bool EquipNeedInfo::bCanCombine() const {
    // An unused entry has the count 0 and so does not stand in the way.
    return std::ranges::all_of(listItems(), [](const items& material) {
        return ItemInstInfoBase::GetItemCount(material.itemName) >= material.count;
    });
}

void EquipNeedInfo::UseCombineItem() const {
    // The removals share one transaction. No count is checked here, so ask bCanCombine first.
    SaveTransaction::Run([this] {
        for (const items& material : listItems()) {
            if (material.count > 0) ItemInstInfoBase::RemoveItemCount(material.itemName, material.count);
        }
    });
}

}  // namespace Tavrin
