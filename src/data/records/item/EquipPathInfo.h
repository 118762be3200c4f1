/*
 * Tells which piece a hero wears in a slot at a colour rank. A row is found by the hero's name,
 * and its cells are then read either through a column name built from rank and slot or through an
 * accessor with a fixed column.
 */
#pragma once

#include <string>

#include "data/records/item/ItemEnums.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The row of "EquipPath" that has a hero's name: the piece worn in each slot at each colour rank.
class EquipPathInfo : public DataInfo {
public:
    static DataMgr<EquipPathInfo>& datas() { return DataMgr<EquipPathInfo>::Shared("EquipPath"); }
    static DataStrIndex<EquipPathInfo>& datasByName() {
        return DataStrIndex<EquipPathInfo>::Shared("EquipPath");
    }

    // Empty for a rank past the last.
    const std::string& getEquipNameBuyPosAndRank(eEquipPos pos, int rank) const {
        // The column name is the rank's enumerator name followed by the slot's, in the pattern of
        // "wHand". The enumerators are therefore part of the table's format: renaming one without
        // its columns would make this lookup miss them.
        return getStrVal(base::EnumName(static_cast<eEquipColor>(rank)) + base::EnumName(pos));
    }

    // Five prefixes times four slots make these twenty accessors. They do not depend on the
    // enumerations, so a new rank or slot needs its own lines here, while the lookup above needs
    // none.
    const std::string& wHand() const { return getStrVal("wHand"); }
    const std::string& wHead() const { return getStrVal("wHead"); }
    const std::string& wBody() const { return getStrVal("wBody"); }
    const std::string& wFoot() const { return getStrVal("wFoot"); }
    const std::string& gHand() const { return getStrVal("gHand"); }
    const std::string& gHead() const { return getStrVal("gHead"); }
    const std::string& gBody() const { return getStrVal("gBody"); }
    const std::string& gFoot() const { return getStrVal("gFoot"); }
    const std::string& bHand() const { return getStrVal("bHand"); }
    const std::string& bHead() const { return getStrVal("bHead"); }
    const std::string& bBody() const { return getStrVal("bBody"); }
    const std::string& bFoot() const { return getStrVal("bFoot"); }
    const std::string& pHand() const { return getStrVal("pHand"); }
    const std::string& pHead() const { return getStrVal("pHead"); }
    const std::string& pBody() const { return getStrVal("pBody"); }
    const std::string& pFoot() const { return getStrVal("pFoot"); }
    const std::string& oHand() const { return getStrVal("oHand"); }
    const std::string& oHead() const { return getStrVal("oHead"); }
    const std::string& oBody() const { return getStrVal("oBody"); }
    const std::string& oFoot() const { return getStrVal("oFoot"); }
};

}  // namespace Tavrin
