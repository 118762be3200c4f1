#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Treasure": equipment that fits a kind and job of card, and may bend a rule of the game.
class TreasureInfo : public EquipmentInfo {
public:
    BASE_NESTED_ENUM(eExtraFunction, none, feiCost, skillLevel, pieceRate, pieceNumber, moneyRate, feiRecover,
                     feiInit, showStart, revive, nextCard);

    static DataMgr<TreasureInfo>& datas() { return DataMgr<TreasureInfo>::Shared("Treasure", true, true); }
    static DataStrIndex<TreasureInfo>& datasByName() {
        return DataStrIndex<TreasureInfo>::Shared("Treasure");
    }
    static std::vector<std::shared_ptr<TreasureInfo>> getList() { return datas().All(); }

    std::string IconBg() const override { return kTreasureFrame; }
    bool IsTreasure() const override { return true; }
    bool CanEquip(std::string_view heroName, std::string_view heroJob,
                  std::string_view heroType) const override;

    // Empty fits all.
    const std::string& reqHeroType() const { return getStrVal("reqHeroType"); }
    const std::string& reqHeroJob() const { return getStrVal("reqHeroJob"); }
    std::string locDescFunc() const { return getLocalText("descFunc"); }
    const std::string& extraFunctionStr() const { return getStrVal("extraFunction"); }
    // The name of an eExtraFunction and its value; ("", 0) for a treasure without one.
    const std::pair<std::string, float>& ExtraFunction() const;
};

}  // namespace Tavrin
