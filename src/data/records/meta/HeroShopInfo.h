#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "HeroShop": the offer of the hero whose name it has.
class HeroShopInfo : public DataInfo {
public:
    static DataMgr<HeroShopInfo>& datas() { return DataMgr<HeroShopInfo>::Shared("HeroShop"); }
    static DataStrIndex<HeroShopInfo>& byName() { return DataStrIndex<HeroShopInfo>::Shared("HeroShop"); }
    // The first offer that winning the level unlocks, or null. Offers are gathered once.
    static std::shared_ptr<HeroShopInfo> GetInfoByReqLevel(std::string_view levelName);
    // The unlocked offers of heroes that the player does not own.
    static std::vector<std::shared_ptr<HeroShopInfo>> getHeros();
    // Takes the price and gives the hero, or tells the player that the money is short.
    static void Buy(const std::string& heroName);

    // Empty for an offer that is always on sale.
    const std::string& reqLevel() const { return getStrVal("reqLevel"); }
    // The name of the item paid with.
    const std::string& moneyType() const { return getStrVal("moneyType"); }
    int price() const { return getIntVal("price"); }
};

}  // namespace Tavrin
