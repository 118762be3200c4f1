#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/item/ItemEnums.h"
#include "data/records/unit/UnitEnums.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A material, consumable or currency of "Item". Equipment and treasures have the same columns.
class ItemInfo : public DataInfo {
public:
    // Gold and the premium currency.
    static constexpr char jinbi[] = "jinbi";
    static constexpr char baozi[] = "baozi";
    static constexpr std::array<std::string_view, 2> strCurrencys = {jinbi, baozi};

    static DataMgr<ItemInfo>& datas() { return DataMgr<ItemInfo>::Shared("Item"); }
    static DataStrIndex<ItemInfo>& datasByName() { return DataStrIndex<ItemInfo>::Shared("Item"); }
    static bool IsItem(std::string_view name) { return datasByName().ContainsKey(name); }
    // The frame of a treasure, item or piece of equipment.
    static std::string GetIconBgByName(std::string_view name);

    // Frame sprites and the text keys of colour names; empty where a quality has none.
    static std::string quality2BG(eQuality quality);
    static std::string quality2BGRankUp(eQuality quality);
    static std::string quality2Text(eQuality quality);
    static std::string qualityHero2Text(eQuality quality);

    virtual std::string IconBg() const;
    virtual bool IsTreasure() const { return false; }
    std::string IconRankUpBg() const { return quality2BGRankUp(static_cast<eQuality>(quality())); }

    // `none` when the cell is empty or names no kind.
    EItemType itemType() const;
    bool isCurrency() const { return name() == jinbi || name() == baozi; }
    const std::string& typeStr() const { return getStrVal("type"); }
    const std::string& subType() const { return getStrVal("subType"); }
    const std::string& icon() const { return getStrVal("icon"); }
    const std::string& prefab() const { return getStrVal("prefab"); }
    int quality() const { return getIntVal("quality"); }
    int level() const { return getIntVal("level"); }
    int reqLevel() const { return getIntVal("reqLevel"); }
    int vip() const { return getIntVal("vip"); }
    int update() const { return getIntVal("update"); }
    // Hides the reading of DataInfo: an item's description key is in "desc".
    std::string locDescDone() const { return getLocalText("desc"); }
    // The text key of a fixed description of where to get the item.
    std::string getMode() const { return getTrimmedVal("getMode"); }

    const std::string& effectType() const { return getStrVal("effectType"); }
    const std::string& effectParam() const { return getStrVal("effectParam"); }
    int effectParamInt() const { return getIntVal("effectParam"); }
    const std::string& conds() const { return getStrVal("conds"); }
    const std::string& stateData() const { return getStrVal("stateData"); }
    int prior() const { return getIntVal("prior"); }
    bool skillCDCooling() const { return getFlagVal("skillCDCooling"); }
    bool isDefault() const { return getFlagVal("isDefault"); }
    float condsWaitCheckTime() const { return getFloatVal("condsWaitCheckTime"); }
    float actionsWaitCheckTime() const { return getFloatVal("actionsWaitCheckTime"); }
    float updateWaitTime() const { return getFloatVal("updateWaitTime"); }

    // Where both are set, the premium price holds. A currency is empty text when there is no price.
    int BuyBaozi() const { return getIntVal("BuyBaozi"); }
    int BuyGold() const { return getIntVal("BuyGold"); }
    int SellBaozi() const { return getIntVal("SellBaozi"); }
    int SellGold() const { return getIntVal("SellGold"); }
    std::string BuyType() const { return CurrencyOf(BuyBaozi(), BuyGold()); }
    std::string SellType() const { return CurrencyOf(SellBaozi(), SellGold()); }
    int buyPrice() const { return PriceOf(BuyBaozi(), BuyGold()); }
    int sellPrice() const { return PriceOf(SellBaozi(), SellGold()); }
    bool bCanBuy() const { return buyPrice() != 0; }
    bool bCanSell() const { return sellPrice() != 0; }

protected:
    static constexpr char kTreasureFrame[] = "宝物框";

    static std::string CurrencyOf(int premium, int gold);
    static int PriceOf(int premium, int gold) { return premium != 0 ? premium : gold; }
};

}  // namespace Tavrin
