#pragma once

#include "data/records/item/ItemInfo.h"
#include "player/records/ItemInstInfoBase.h"

namespace Tavrin {

// The stock of one item or currency. These operations take the name on trust.
class ItemInstInfo : public ItemInstInfoBase, public SaveRecord<ItemInstInfo, ItemInst> {
public:
    static Ptr byName(const std::string& name) { return FindByName(name); }
    static int GetItemCount(const std::string& name);
    static void SetCount(const std::string& name, int count, bool showPop = true);
    // Takes any amount and returns the new stock.
    static int AddItemCount(const std::string& name, int delta, bool showPop = true);

    // False for an amount of 0 or less, and when there is too little to remove.
    static bool AddItem(const std::string& name, int delta);
    static bool RemoveItem(const std::string& name, int delta);
    static bool AddGold(int delta) { return AddItem(ItemInfo::jinbi, delta); }
    static bool RemoveGold(int delta) { return RemoveItem(ItemInfo::jinbi, delta); }
    static bool AddBaozi(int delta) { return AddItem(ItemInfo::baozi, delta); }
    static bool RemoveBaozi(int delta) { return RemoveItem(ItemInfo::baozi, delta); }

    // Whether the map of the Jin campaign was owned at the last call with `check`.
    static bool HasJinMap(bool check = false);
};

}  // namespace Tavrin
