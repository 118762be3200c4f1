#pragma once

#include <optional>
#include <string>
#include <vector>

#include "systems/Requests.h"
#include "systems/SystemBase.h"
#include "systems/growth/ItemGainInfo.h"

namespace Tavrin {

class Item;
class PlayerUpdateData;
struct PlayerUpdateDataStruct;

// The inventory of the online game: upgrades, wings, using items, and keeping the bags in step with the
// server's changes. A step that needs a bag which Inventory does not have is left out.
class SystemItemBag : public SystemBase {
public:
    using ItemGainInfo = Tavrin::ItemGainInfo;

    static bool CanOpen();
    // By quality, ascending. "others" takes in the consumables.
    static std::vector<std::shared_ptr<Item>> GetItemCategory(const std::string& category);
    // Whether the materials are there.
    static bool CanUpgrade(const Item& item);
    // Nothing for an unknown item. Throws for a level id that is no number.
    static std::optional<std::vector<ItemGainInfo>> GetItemGainInfo(int itemId);

    // Applies the changes of items, spirits and magics to the bags.
    static void UpdateItem(const PlayerUpdateData& changes);
    // Does nothing unless the change is one of an item's count.
    static void ApplyItemCount(const PlayerUpdateDataStruct& change);

    void ReqEquipUpdate(const std::string& slot, Asker owner, bool oneClick, Answer callback);
    void ReqStrengthenWing(Asker owner, Answer callback);
    void ReqEquipWing(int wingId, Asker owner, Answer callback);
    void ReqUnEquipWing(Asker owner, Answer callback);
    // Does nothing below the level that the item asks for.
    void ReqUseItem(const Item& item, int count, Asker owner, Answer callback);

    void OnEquipUpdate(const base::Json& reply);
    void OnUpdateWingStrengthen(const base::Json& reply);
    void OnUpdateEquipWing(const base::Json& reply);
    void OnUpdateUnEquipWing(const base::Json& reply);
    void OnUseItem(const base::Json& reply);

private:
    void AnswerWingRequest();

    WeakCallback<> onEquipUpdateEvent_;
    WeakCallback<> onUseItemEvent_;
    // Of the last upgrade request.
    std::string equipSlot_;
};

}  // namespace Tavrin
