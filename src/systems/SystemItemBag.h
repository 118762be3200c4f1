#pragma once

#include <string>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class Item;
class PlayerUpdateData;

// One way to win an item.
struct ItemGainInfo {
    std::string GainMode;
    int LevelId = 0;
    int Section = 0;
    // The chapter's name, or a shop's.
    std::string ChapLocName;
    int Chapter = 0;
    std::string LevelName;
    std::string LevelLocName;
    int BattlePoint = 0;
    bool CanPlay = false;
    int SucceedCostEnergy = 0;
    int Diff = 0;
};

// The item bag of the online game.
// TODO: only what its callers need so far is here.
class SystemItemBag : public SystemBase {
public:
    void OnEquipUpdate(const base::Json& reply) {}           // TODO: act on it
    void OnUpdateEquipWing(const base::Json& reply) {}       // TODO: act on it
    void OnUpdateUnEquipWing(const base::Json& reply) {}     // TODO: act on it
    void OnUpdateWingStrengthen(const base::Json& reply) {}  // TODO: act on it
    void OnUseItem(const base::Json& reply) {}               // TODO: act on it
    using ItemGainInfo = Tavrin::ItemGainInfo;

    bool CanUpgrade(const Item& item) const { return false; }  // TODO: count the materials
    void UpdateItem(const PlayerUpdateData& changes) {}        // TODO: apply the changes to the bags
};

}  // namespace Tavrin
