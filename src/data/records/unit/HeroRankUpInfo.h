#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/item/Items.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "HeroRankUp": the materials that bring a card of one kind and quality to a star count.
class HeroRankUpInfo : public DataInfo {
public:
    static DataMgr<HeroRankUpInfo>& datas() { return DataMgr<HeroRankUpInfo>::Shared("HeroRankUp"); }
    // The last row with these keys, or null.
    static std::shared_ptr<HeroRankUpInfo> GetHeroRankUpInfo(std::string_view subType, int quality, int star);

    const std::string& subType() const { return getStrVal("subType"); }
    int quality() const { return getIntVal("quality"); }
    int star() const { return getIntVal("star"); }
    const std::string& item1() const { return getStrVal("item1"); }
    const std::string& item2() const { return getStrVal("item2"); }
    int count1() const { return getIntVal("count1"); }
    int count2() const { return getIntVal("count2"); }
    // Always two entries, even where a cell is empty.
    const std::vector<items>& listItems() const;
};

}  // namespace Tavrin
