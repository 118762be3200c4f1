#pragma once

#include <string>
#include <vector>

#include "data/records/item/Items.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The row of "EquipNeed" that has a piece's name: the materials that combine into it.
class EquipNeedInfo : public DataInfo {
public:
    static DataMgr<EquipNeedInfo>& datas() { return DataMgr<EquipNeedInfo>::Shared("EquipNeed"); }
    static DataStrIndex<EquipNeedInfo>& datasByName() {
        return DataStrIndex<EquipNeedInfo>::Shared("EquipNeed");
    }

    const std::string& item1() const { return getStrVal("item1"); }
    const std::string& item2() const { return getStrVal("item2"); }
    const std::string& item3() const { return getStrVal("item3"); }
    int count1() const { return getIntVal("count1"); }
    int count2() const { return getIntVal("count2"); }
    int count3() const { return getIntVal("count3"); }
    // Always three entries, even where a cell is empty.
    const std::vector<items>& listItems() const;

    // Whether the player owns the materials; and taking them from the bag.
    bool bCanCombine() const;
    void UseCombineItem() const;
};

}  // namespace Tavrin
