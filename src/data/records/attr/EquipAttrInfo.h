#pragma once

#include <vector>

#include "data/records/attr/AttrInst.h"
#include "data/records/attr/TypedAttrInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The row of "EquipAttr" that has a piece's name. Its attribute cells are plain numbers.
class EquipAttrInfo : public TypedAttrInfo {
public:
    static DataMgr<EquipAttrInfo>& datas() { return DataMgr<EquipAttrInfo>::Shared("EquipAttr"); }
    static DataStrIndex<EquipAttrInfo>& byName() { return DataStrIndex<EquipAttrInfo>::Shared("EquipAttr"); }

    EAttackType AttackType() const override { return static_cast<EAttackType>(getIntVal("atkType")); }
    float operator[](EAttrType type) const { return getFloatVal(base::EnumName(type)); }
    // The attributes that the piece changes.
    const std::vector<AttrPair>& listNo0Attr() const;
};

}  // namespace Tavrin
