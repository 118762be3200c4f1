#pragma once

#include "data/records/attr/AttrInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The row of "MonsterAttr" that has a monster's name.
class MonsterAttrInfo : public AttrInfo {
public:
    static DataMgr<MonsterAttrInfo>& datas() { return DataMgr<MonsterAttrInfo>::Shared("MonsterAttr"); }
    static DataStrIndex<MonsterAttrInfo>& byName() {
        return DataStrIndex<MonsterAttrInfo>::Shared("MonsterAttr");
    }
};

}  // namespace Tavrin
