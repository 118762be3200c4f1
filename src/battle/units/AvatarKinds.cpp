/*
 * Picks the component types that the two kinds of hero accept, and has ItemFactory make the item
 * that a field unit carries.
 */
#include "battle/units/AvatarKinds.h"

#include "player/model/ItemFactory.h"

namespace Tavrin {

bool AvatarHero::NeedCreteComponent(eComponentType type) const {
    // Both bounds are exclusive, so Start and End themselves are refused.
    return type > eComponentType::Start && type < eComponentType::End;
}

bool AvatarHeroRemote::NeedCreteComponent(eComponentType type) const {
    return AvatarBase::NeedCreteComponent(type) || type == eComponentType::Spirit ||
           type == eComponentType::Controller;
}

void AvatarItem::SetItem(const std::string& itemName, int count) {
    item = ItemFactory::CreateItem(itemName, this, count, 0);
}

}  // namespace Tavrin
