#pragma once

#include <string>

#include "data/records/attr/AttrEnums.h"
#include "data/records/item/ItemEnums.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

// The two bonuses that smelting put on one equipment position of one hero, and the two of a re-roll that
// waits to be kept or dropped. Types are EAttrType names.
class EquipSmeltInstInfo : public InstInfo, public SaveRecord<EquipSmeltInstInfo, EquipSmeltInst> {
public:
    // The price of one roll.
    static constexpr const char* smeltNeedItem1 = "xilianshi";
    static constexpr int smeltNeedItemCount1 = 2;
    static constexpr const char* smeltNeedItem2 = "jinbi";
    static constexpr int smeltNeedItemCount2 = 1000;

    eEquipPos pos() const { return static_cast<eEquipPos>(getIntVal("pos")); }
    std::string smeltType1() const { return getStrVal("smeltType1"); }
    float smeltValue1() const { return getFloatVal("smeltValue1"); }
    std::string smeltType2() const { return getStrVal("smeltType2"); }
    float smeltValue2() const { return getFloatVal("smeltValue2"); }
    std::string smeltType1toBe() const { return getStrVal("smeltType1toBe"); }
    float smeltValue1toBe() const { return getFloatVal("smeltValue1toBe"); }
    std::string smeltType2toBe() const { return getStrVal("smeltType2toBe"); }
    float smeltValue2toBe() const { return getFloatVal("smeltValue2toBe"); }

    // Whether a re-roll is pending.
    bool IsNeedSure() const;
    void SaveSmelt();
    void GiveUpSmelt();

    static Ptr byName(const std::string& heroName, eEquipPos pos);

    // Pays and rolls in one step. False, with nothing spent, when the player cannot pay or a roll is pending.
    static bool PayAndSmelt(const std::string& heroName, eEquipPos pos);
    static bool SmeltCost();
    // The first roll of a position is kept at once; later ones are pending.
    static void Smelt(const std::string& heroName, eEquipPos pos);
    static void NewSmelt(const std::string& heroName, eEquipPos pos);

    static EAttrType RandomAttrType(eEquipPos pos);
    // From half to one and a half times the attribute's base, most often near the base.
    static float RandomAttrValue(EAttrType type);
    // The full length of the attribute's bar.
    static float RandomAttrValueMax(EAttrType type);
};

}  // namespace Tavrin
