#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/level/LevelEnums.h"

namespace kit {
class Label;
}

namespace Tavrin {

class ItemInfo;
class LevelInfo;

// The row of that name among the items, then the equipment, then the treasures. Null on a miss.
std::shared_ptr<ItemInfo> FindItemRow(std::string_view name);

// Names the hero for whom a piece of equipment is reserved, and hides the label for anything else.
void ShowReservedHero(kit::Label* label, const ItemInfo& item);

// One line for each attribute that a piece of equipment changes; empty without an attribute row.
std::string BonusList(std::string_view equipmentName, std::string_view indent);

// The levels that drop an exclusive or a treasure; none for anything else.
std::vector<std::shared_ptr<LevelInfo>> SourceLevels(const ItemInfo& item);
// The mode in which a source level is played.
eInstanceLevelType ModeOf(const LevelInfo& level);

}  // namespace Tavrin
