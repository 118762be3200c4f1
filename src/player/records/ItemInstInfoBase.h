#pragma once

#include <string>
#include <vector>

#include "data/records/item/ItemEnums.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

class ItemInfo;

// Something that the player owns by name. The static operations take any name and find its stock:
// equipment first, then items, then treasures.
class ItemInstInfoBase : public InstInfo {
public:
    int count() const { return getIntVal("count"); }
    // Null when the content no longer has the name.
    std::shared_ptr<ItemInfo> itemInfo() const;
    EItemType GetItemType() const { return GetItemType(name()); }

    static EItemType GetItemType(const std::string& name);
    // 0 for a treasure.
    static int GetItemCount(const std::string& name);
    static void SetItemCount(const std::string& name, int count);
    // A treasure is given once, whatever the amount; false when it is owned already.
    static bool AddItemCount(const std::string& name, int delta, bool showPop = true);
    // False, with nothing spent, when there is too little.
    static bool RemoveItemCount(const std::string& name, int delta);
    // What one tab of the bag shows.
    static std::vector<std::shared_ptr<ItemInstInfoBase>> GetItemsByType(EItemType type);

    // The names of the treasures that a hero carries; with an empty name, that any hero carries.
    static std::vector<std::string> GetEquipedTreasure(const std::string& heroName);
    static std::vector<std::string> GetEquipedTreasureByHeros(const std::vector<std::string>& heroNames);

protected:
    // The floating "name+amount", once the gain is saved.
    static void ShowGain(const std::string& name, int amount);
};

}  // namespace Tavrin
