#pragma once

#include <memory>
#include <string_view>

namespace kit {
class Label;
}

namespace Tavrin {

class ItemInfo;

// The row of that name among the items, then the equipment, then the treasures. Null on a miss.
std::shared_ptr<ItemInfo> FindItemRow(std::string_view name);

// Names the hero for whom a piece of equipment is reserved, and hides the label for anything else.
void ShowReservedHero(kit::Label* label, const ItemInfo& item);

}  // namespace Tavrin
