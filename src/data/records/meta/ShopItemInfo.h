#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "ShopItems": a bundle of goods and its price.
class ShopItemInfo : public DataInfo {
public:
    static DataMgr<ShopItemInfo>& datas() { return DataMgr<ShopItemInfo>::Shared("ShopItems"); }
    static DataStrIndex<ShopItemInfo>& panels() { return DataStrIndex<ShopItemInfo>::Shared("ShopItems"); }
    // Entries whose "Other" is empty are not listed.
    static std::vector<std::shared_ptr<ShopItemInfo>> GetItemsByCategory(int category);
    // Appends each entry kind|name|count of a "#"-joined list; malformed entries are skipped.
    static void ParseItems(std::string_view items, std::vector<std::string>& types,
                           std::vector<std::string>& names, std::vector<int>& counts);

    int ID() const { return getIntVal("Index"); }
    int Category() const { return getIntVal("Category"); }
    int CostPerformance() const { return getIntVal("CostPerformance"); }
    int Price() const { return getIntVal("Price"); }
    // The name of the item paid with.
    const std::string& Unit() const { return getStrVal("Unit"); }
    const std::string& Items() const { return getStrVal("Items"); }
    const std::string& Other() const { return getStrVal("Other"); }
    const std::string& Icon() const { return getStrVal("Icon"); }
};

}  // namespace Tavrin
