/*
 * Declares the component that owns both bags and hands out plain pointers to them, which callers
 * must not delete.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

class EquipmentBag;
class ItemBag;
class Spirit;

// A unit's items and the equipment it wears.
class ComponentInventory : public ComponentBase {
public:
    ComponentInventory();
    // Defined in the source file, where the bag types are complete, as unique_ptr needs to delete
    // them.
    ~ComponentInventory() override;

    bool Initialize(AvatarBase* unit) override;
    void OnDestroy() override;

    // The method hides the class of the same name, hence the qualified type.
    Tavrin::ItemBag* ItemBag() const { return itemBag_.get(); }
    EquipmentBag* EquipBag() const { return equipmentBag_.get(); }
    void UseItemSkill(const std::string& itemName);

private:
    void OnTransform(bool entering, Spirit* spirit);

    std::unique_ptr<Tavrin::ItemBag> itemBag_;
    std::unique_ptr<EquipmentBag> equipmentBag_;
};

}  // namespace Tavrin
