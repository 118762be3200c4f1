#pragma once

#include "base/OrderedMap.h"
#include "player/model/Item.h"

namespace Tavrin {

class EquipmentInfo;

// A worn piece, with the bonuses that its hero has smelted into its position.
class Equipment : public Item {
public:
    using Bonuses = base::OrderedMap<std::string, float>;

    Equipment(std::string name, std::shared_ptr<ItemInfo> info, int count, AvatarBase* owner,
              int enhancedTimes);

    bool IsEquipment() const override { return true; }
    bool IsEquipped() const override { return true; }
    std::string ToString() const override;

    // Null when the piece comes from the item table.
    const std::shared_ptr<EquipmentInfo>& GetInfo() const { return equipmentInfo_; }
    std::string leftHandPrefabPath() const;
    std::string rightHandPrefabPath() const;
    bool CanEnhance() const;

    // Attribute name to smelting bonus.
    Bonuses extraPropList;

private:
    void ReadSmeltBonuses();

    std::shared_ptr<EquipmentInfo> equipmentInfo_;
};

}  // namespace Tavrin
