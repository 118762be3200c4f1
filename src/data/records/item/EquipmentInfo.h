#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/item/ItemInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A piece of "Equipment": common equipment, or an exclusive that belongs to one hero.
class EquipmentInfo : public ItemInfo {
public:
    using List = std::vector<std::shared_ptr<EquipmentInfo>>;

    static DataMgr<EquipmentInfo>& datas() { return DataMgr<EquipmentInfo>::Shared("Equipment"); }
    static DataStrIndex<EquipmentInfo>& datasByName() {
        return DataStrIndex<EquipmentInfo>::Shared("Equipment");
    }
    static bool IsEquipment(std::string_view name) { return datasByName().ContainsKey(name); }

    // The exclusives whose hero has a row: all of them, and by the hero's quality.
    static const List& listExclusives();
    static const List& listExclusivesBlue();
    static const List& listExclusivesPurple();
    static const List& listExclusivesGold();

    // 0 for a quality without a price. An exclusive goes by the quality of its hero.
    static int equipBuyGoldByQuality(int quality);
    static int equipSellGoldByQuality(int quality);
    static int exclusiveSellBaoziByQuality(int heroQuality);

    const std::string& skills() const { return getStrVal("skills"); }
    const std::string& reqHero() const { return getStrVal("reqHero"); }
    const std::string& leftHand() const { return getStrVal("leftHand"); }
    const std::string& rightHand() const { return getStrVal("rightHand"); }
    // Empty pieces are kept.
    const std::vector<std::string>& skillNames() const;
    bool IsHaveSkill(std::string_view skillName) const;
    // `end` for a sub-type that is worn in no slot.
    eEquipPos pos() const;
    bool bIsExclusive() const { return itemType() == EItemType::exclusive; }
    bool isReqHeroOpen() const;
    virtual bool CanEquip(std::string_view heroName, std::string_view heroJob,
                          std::string_view heroType) const;

    // Prices follow from quality. These hide the price columns of ItemInfo and do not override them.
    int BuyBaozi() const { return 0; }
    int BuyGold() const { return bIsExclusive() ? 0 : equipBuyGoldByQuality(quality()); }
    int SellBaozi() const;
    int SellGold() const { return bIsExclusive() ? 0 : equipSellGoldByQuality(quality()); }
    std::string BuyType() const { return CurrencyOf(BuyBaozi(), BuyGold()); }
    std::string SellType() const { return CurrencyOf(SellBaozi(), SellGold()); }
    int buyPrice() const { return BuyGold(); }
    int sellPrice() const { return PriceOf(SellBaozi(), SellGold()); }
};

}  // namespace Tavrin
