#pragma once

#include <string>
#include <vector>

#include "data/records/meta/ShopItemInfo.h"
#include "player/records/SaveRecord.h"

namespace Tavrin {

class EquipmentInfo;

BASE_ENUM(ShopItemCategory, hotSale, resource, equipment);

// One of the eight slots of the daily exclusive shop. Its id is the slot number, from 1.
class ShopItemInstInfo : public ShopItemInfo, public SaveRecord<ShopItemInstInfo, ShopItemInst> {
public:
    using SaveRecord::datas;
    using Equipments = std::vector<std::shared_ptr<EquipmentInfo>>;

    std::string itemName() const { return getStrVal("itemName"); }
    // Offers another exclusive, unsold.
    void SetItemName(const std::string& name);
    bool bSellOut() const;
    void SetBSellOut(bool soldOut);
    ShopItemCategory Category() const { return ShopItemCategory::equipment; }
    // In "baozi", by the quality of the hero that the exclusive is for.
    int buyPrice() const;

    // Today's offer in slot order, drawn anew on each day of the server's clock.
    static std::vector<Ptr> getListShopExclusives();
    // Null when the source has nothing that is not taken.
    static std::shared_ptr<EquipmentInfo> getRandomExclusive(const Equipments& source,
                                                             const Equipments& taken);
    static void SetShopItemInstInfo(int slot, const std::string& itemName);
};

}  // namespace Tavrin
