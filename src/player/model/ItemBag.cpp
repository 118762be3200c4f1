/*
 * Fills a unit's bag from its character's items, reports changes to the hero's own bag and sorts
 * the stacks by subtype. Money is held as ordinary items, so a currency's name is also its key in
 * the bag.
 */
#include "player/model/ItemBag.h"

#include "battle/units/AvatarBase.h"
#include "core/Messenger.h"
#include "player/model/Character.h"
#include "player/model/Item.h"

namespace Tavrin {

void ItemBag::Initialize(AvatarBase* unit) {
    // The base is set up before the first AddItem. A null unit, or one without a character, starts
    // with no items.
    Bag::Initialize(unit);
    if (!unit || !unit->OwnerCharacter()) return;
    for (const auto& item : unit->OwnerCharacter()->GetItems()) AddItem(item);
}

void ItemBag::BroadcastItemChange(const std::shared_ptr<Item>& item) {
    if (GetAvatar() && GetAvatar()->IsLocalHero())
        Messenger::Broadcast(Messenger::eEvent::updateItem, item.get());
}

std::string ItemBag::GetMoneyTypeNameById(int id) {
    return id == GameMoneyId ? GameMoneyName : id == RealMoneyId ? RealMoneyName : "";
}

ItemBag::Items ItemBag::GetItem(const std::string& subType) const {
    // The filter trims a local list; the bag keeps its stacks, which the result shares.
    Items stacks = itemDict_.Values();
    std::erase_if(stacks, [&](const auto& stack) { return stack->ItemSubType != subType; });
    return stacks;
}

void ItemBag::GetItem(Items& materials, Items& spirits, Items& others) const {
    for (const auto& [name, stack] : itemDict_) {
        if (stack->ItemSubType == Item::eItemSubType::material) materials.push_back(stack);
        if (stack->ItemSubType == Item::eItemSubType::spirit) spirits.push_back(stack);
        if (stack->ItemSubType == Item::eItemSubType::others) others.push_back(stack);
    }
}

}  // namespace Tavrin
