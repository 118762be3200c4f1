/*
 * Joins an item to its equipment row and to the smelting bonuses of its hero. The constructor
 * fills extraPropList, which EquipmentBag later adds to the unit's attributes. The upgrade check
 * relies on updateData, which Item prepares.
 */
#include "player/model/Equipment.h"

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "core/GameManager.h"
#include "data/records/item/EquipmentInfo.h"
#include "player/model/PlayerLocal.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "systems/growth/SystemItemBag.h"

namespace Tavrin {

Equipment::Equipment(std::string name, std::shared_ptr<ItemInfo> info, int count, AvatarBase* owner,
                     int enhancedTimes)
    : Item(std::move(name), std::move(info), count, owner, enhancedTimes),
      equipmentInfo_(std::dynamic_pointer_cast<EquipmentInfo>(Info())) {
    // The lookup needs the hero's name, so a piece without an owner gets no bonuses.
    if (owner && equipmentInfo_) ReadSmeltBonuses();
}

void Equipment::ReadSmeltBonuses() {
    const auto smelt = EquipSmeltInstInfo::byName(GetAvatar()->AvatarName(), equipmentInfo_->pos());
    if (!smelt) return;
    // Adding lets both bonuses name the same attribute: 5 and 3 of one type give 8.
    if (!smelt->smeltType1().empty()) extraPropList[smelt->smeltType1()] += smelt->smeltValue1();
    if (!smelt->smeltType2().empty()) extraPropList[smelt->smeltType2()] += smelt->smeltValue2();
}

std::string Equipment::leftHandPrefabPath() const {
    return equipmentInfo_ ? equipmentInfo_->leftHand() : std::string();
}

std::string Equipment::rightHandPrefabPath() const {
    return equipmentInfo_ ? equipmentInfo_->rightHand() : std::string();
}

bool Equipment::CanEnhance() const {
    // An item at its last step has the type "max" and is refused here.
    if (!updateData || (updateData->updateType != "enhance" && updateData->updateType != "compose"))
        return false;
    return GameManager::ItemBagSys().CanUpgrade(*this) &&
           GameManager::LocalPlayer().GetHeroLevel() >= updateData->level;
}

std::string Equipment::ToString() const {
    return base::Format("[Equipment: name={0}, EnhancedTimes={1}, ItemName={2}, Data={3}, ItemCounter={4}]",
                        ItemName, EnhancedTimes, ItemName, DataText(), ItemCounter());
}

}  // namespace Tavrin
