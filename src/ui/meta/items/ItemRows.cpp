/*
 * Answers questions about an item from the data tables, for the widgets and panels that show it.
 * Missing data gives an empty result and not an error: a null row, a hidden label, an empty text
 * or list, or the invalid mode.
 */
#include "ui/meta/items/ItemRows.h"

#include "base/Text.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "kit/widgets/Label.h"
#include "ui/framework/Fill.h"
#include "ui/meta/cards/CardCells.h"

namespace Tavrin {

std::shared_ptr<ItemInfo> FindItemRow(std::string_view name) {
    // A name that stands in two tables resolves to the earlier one.
    if (auto item = ItemInfo::datasByName()[name]) return item;
    if (auto equipment = EquipmentInfo::datasByName()[name]) return equipment;
    return TreasureInfo::datasByName()[name];
}

void ShowReservedHero(kit::Label* label, const ItemInfo& item) {
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    const bool reserved = equipment && !equipment->reqHero().empty();
    // A reserved piece whose hero has no row is treated like an unreserved one, and the label is
    // hidden.
    const auto hero = reserved ? HeroInfo::datasByName()[equipment->reqHero()] : nullptr;
    Fill::Show(label, hero != nullptr);
    if (hero) Fill::SetText(label, hero->locNameDone());
}

std::string BonusList(std::string_view equipmentName, std::string_view indent) {
    const auto attributes = EquipAttrInfo::byName()[equipmentName];
    if (!attributes) return {};
    std::string text;
    for (const AttrPair& bonus : attributes->listNo0Attr()) {
        // Each line ends in a newline, the last one too, so text appended by a caller starts on a
        // new line.
        text += base::Format("{0}{1}   +{2}\n", indent, AttrName(bonus.type),
                             AttrInst::GetAttrFloat2String(bonus));
    }
    return text;
}

LevelInfo::List SourceLevels(const ItemInfo& item) {
    if (item.itemType() == EItemType::exclusive) return LevelInfo::GetExclusiveSources(item.name());
    if (item.itemType() == EItemType::treasure) return LevelInfo::GetTreasureSources(item.name());
    return {};
}

eInstanceLevelType ModeOf(const LevelInfo& level) {
    // Text that names no mode becomes invalid.
    return base::ParseEnum<eInstanceLevelType>(level.levelType()).value_or(eInstanceLevelType::invalid);
}

}  // namespace Tavrin
