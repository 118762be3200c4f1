/*
 * Answers for the level, equipment and items of the character behind a unit. The level comes from
 * a different place for each kind of unit, and items are built anew by ItemFactory on each call,
 * so callers get fresh objects and not the ones in a bag.
 */
#include "player/model/Character.h"

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "data/records/unit/AvatarInfo.h"
#include "player/model/Equipment.h"
#include "player/model/ItemFactory.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {

int Character::level() const {
    const AvatarBase* unit = GetAvatar();
    if (!unit) return -1;
    // The local hero's level belongs to the player, so SetLevel has no effect on it.
    if (unit->IsLocalHero()) return GameManager::LocalPlayer().GetHeroLevel();
    if (unit->IsRemoteHero()) return remoteLevel_;
    return unit->IsMonster() ? unit->GetAttrComponent()->GetLevel() : -1;
}

void Character::SetLevel(int level) {
    AvatarBase* unit = GetAvatar();
    if (unit && unit->IsRemoteHero()) remoteLevel_ = level;
    if (unit && unit->IsMonster()) {
        unit->GetAttrComponent()->SetAttr("level", static_cast<float>(level), eAttributeChangeType::init);
    }
}

std::vector<std::shared_ptr<Equipment>> Character::GetHeroEquipments(const AvatarInfo& hero) const {
    std::vector<std::string> names = base::Split(hero.equipments(), '#');
    // Padding or cutting to the six equipment slots keeps position and slot in step: a row of
    // "a#b" gives two names and four empty ones, and a seventh name is dropped.
    names.resize(Item::eItemSubType::EquipTypes.size());
    std::vector<std::shared_ptr<Equipment>> pieces;
    for (const std::string& name : names) pieces.push_back(InitEquip(name));
    return pieces;
}

std::shared_ptr<Equipment> Character::InitEquip(const std::string& equipName) const {
    return std::dynamic_pointer_cast<Equipment>(ItemFactory::CreateEquipment(equipName, GetAvatar(), 1, 0));
}

std::vector<std::shared_ptr<Item>> Character::GetItems() const {
    std::vector<std::shared_ptr<Item>> items;
    // Having no record at all is normal for a plain character and is not logged.
    if (data_ && !data_["items"].IsObject()) {
        DebugManager::LogError("PlayerLocal::GetItems: Cannot find the items.");
    }
    for (const std::string& name : data_["items"].Keys()) {
        if (auto item = ItemFactory::CreateItem(name, GetAvatar(), 1, 0)) {
            items.push_back(std::move(item));
        } else {
            DebugManager::LogError("PlayerLocal::GetItems: Failed to create item. Item name is " + name +
                                   ". Key is " + name);
        }
    }
    return items;
}

}  // namespace Tavrin
