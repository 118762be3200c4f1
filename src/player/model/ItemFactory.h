#pragma once

#include <memory>
#include <string>

namespace Tavrin {

class AvatarBase;
class Item;
class ItemInfo;

// Makes items from their table rows: an `Equipment` for a subtype that is worn, otherwise an `Item`.
class ItemFactory {
public:
    // Null when the item table, or the equipment table, has no such name.
    static std::shared_ptr<Item> CreateItem(const std::string& name, AvatarBase* owner, int count,
                                            int enhancedTimes);
    static std::shared_ptr<Item> CreateEquipment(const std::string& name, AvatarBase* owner, int count,
                                                 int enhancedTimes);

private:
    static std::shared_ptr<Item> DoCreate(const std::string& name, std::shared_ptr<ItemInfo> info,
                                          AvatarBase* owner, int count, int enhancedTimes);
};

}  // namespace Tavrin
