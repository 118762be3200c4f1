/*
 * Draws a card's treasure slot as the carried icon, an add sign or nothing at all.
 */
#include "ui/meta/equipment/TreasureSlot.h"

#include "data/records/item/TreasureInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/framework/Fill.h"

namespace Tavrin {

ENGINE_COMPONENT(TreasureSlot);

void TreasureSlot::Describe(engine::Fields& fields) {
    fields("sprScraft", sprScraft_);
    fields("sprScraftAdd", sprScraftAdd_);
    fields("go_rp_treasure", redPoint_);
}

void TreasureSlot::Set(const HeroInstInfo& card) {
    const auto carried = TreasureInstInfo::GetHeroEquipTreasureInstInfo(card.name());
    // A carried record without treasure data counts as an empty slot.
    const auto treasure = carried ? carried->treasureInfo() : nullptr;
    Node().SetActive(treasure || card.bHaveCanEquipTreasure());
    Fill::Show(sprScraft_, treasure != nullptr);
    if (treasure) sprScraft_->SetSpriteName(treasure->icon());
    sprScraftAdd_->SetActive(!treasure);
    // The red point goes with the add sign: a filled slot does not show it, whatever
    // bShowTreasureRP says.
    redPoint_->SetActive(!treasure && card.bShowTreasureRP());
}

}  // namespace Tavrin
