#include "ui/meta/items/ItemRows.h"

#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "kit/widgets/Label.h"
#include "ui/framework/Fill.h"

namespace Tavrin {

std::shared_ptr<ItemInfo> FindItemRow(std::string_view name) {
    if (auto item = ItemInfo::datasByName()[name]) return item;
    if (auto equipment = EquipmentInfo::datasByName()[name]) return equipment;
    return TreasureInfo::datasByName()[name];
}

void ShowReservedHero(kit::Label* label, const ItemInfo& item) {
    const auto equipment = EquipmentInfo::datasByName()[item.name()];
    const bool reserved = equipment && !equipment->reqHero().empty();
    const auto hero = reserved ? HeroInfo::datasByName()[equipment->reqHero()] : nullptr;
    Fill::Show(label, hero != nullptr);
    if (hero) Fill::SetText(label, hero->locNameDone());
}

}  // namespace Tavrin
