/*
 * Draws the piece worn at a position beside the one its next rank gives, with the materials that
 * step takes. Set fetches both from the hero and passes the next one on to ShowCost. A null next
 * piece means there is no further rank: it swaps the two optional notices, and reaches Piece::Show
 * and ShowCost as null.
 */
#include "ui/meta/equipment/EquipRankUpSheet.h"

#include <utility>

#include "data/records/attr/AttrInst.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/item/EquipNeedInfo.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/item/Items.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {

ENGINE_COMPONENT(EquipRankUpSheet);

void EquipRankUpSheet::Describe(engine::Fields& fields) {
    fields("EquipCur", current_.icon);
    fields("gridEquipAttrCur", current_.grid);
    fields("EquipNext", next_.icon);
    fields("gridEquipAttrNext", next_.grid);
    fields("listRankUpNeedItems", listRankUpNeedItems_);
    fields.Optional("goEquipCanRankUp", goEquipCanRankUp_);
    fields.Optional("goEquipNoRankUp", goEquipNoRankUp_);
}

void EquipRankUpSheet::Set(const HeroInstInfo& hero, eEquipPos pos) {
    const auto next = hero.GetEquipInfoNext(pos);
    Fill::Show(goEquipCanRankUp_, next != nullptr);
    Fill::Show(goEquipNoRankUp_, !next);
    current_.Show(hero.GetEquipInfo(pos));
    next_.Show(next);
    ShowCost(next);
}

void EquipRankUpSheet::ShowCost(const std::shared_ptr<EquipmentInfo>& next) {
    const auto recipe = next ? EquipNeedInfo::datasByName()[next->name()] : nullptr;
    // Walks the slots, not the recipe, so that unused ones are emptied. With four slots and two
    // materials, slots 2 and 3 get an empty items.
    for (size_t i = 0; i < listRankUpNeedItems_.size(); ++i)
        listRankUpNeedItems_[i]->Set(recipe && i < recipe->listItems().size() ? recipe->listItems()[i]
                                                                              : items());
}

void EquipRankUpSheet::Piece::Show(const std::shared_ptr<EquipmentInfo>& equipment) {
    // The exchange returns the old flag, so the grid is handed to rows on the first call and not
    // again.
    if (!std::exchange(adopted, true)) rows.init(grid);
    icon->Set(equipment, 0);
    const auto attributes = equipment ? EquipAttrInfo::byName()[equipment->name()] : nullptr;
    // Without attributes the count is zero, and the loop has nothing to read.
    rows.setCount(attributes ? std::ssize(attributes->listNo0Attr()) : 0);
    for (int i = 0; i < rows.Count(); ++i) {
        const AttrPair& bonus = attributes->listNo0Attr()[i];
        rows.Item(i).Set(bonus.type, AttrInst::GetAttrFloat2String(bonus));
    }
}

}  // namespace Tavrin
