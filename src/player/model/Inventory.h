#pragma once

namespace Tavrin {

class EquipmentBag;
class ItemBag;
class SpiritBag;

// Where the online systems look for the player's bags. Bags belong to units in battle, so there are none.
class Inventory {
public:
    static ItemBag* itemBag() { return nullptr; }
    static EquipmentBag* equipmentBag() { return nullptr; }
    static SpiritBag* spiritBag() { return nullptr; }
};

// What the battle AI may ask of the battle screen, which has no skill button to hold down.
class IndirectDataFromUI {
public:
    static bool UIPanel_SkillAreaButtonPressed() { return false; }
};

}  // namespace Tavrin
