#pragma once

#include "data/records/attr/TypedAttrInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The row of "HeroAttr" that has a card's name.
class HeroAttrInfo : public TypedAttrInfo {
public:
    static DataMgr<HeroAttrInfo>& datas() { return DataMgr<HeroAttrInfo>::Shared("HeroAttr"); }
    static DataStrIndex<HeroAttrInfo>& byName() { return DataStrIndex<HeroAttrInfo>::Shared("HeroAttr"); }

    EAttackType AttackType() const override { return static_cast<EAttackType>(getIntVal("damageType")); }
};

}  // namespace Tavrin
