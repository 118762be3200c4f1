// The kinds of unit. They differ mostly in which components they have.
#pragma once

#include "battle/units/AvatarBase.h"

namespace Tavrin {

class Item;

// A hero of the local side: every component.
class AvatarHero : public AvatarBase {
public:
    bool NeedCreteComponent(eComponentType type) const override;
};

// The opponent's hero in a match: no achievements and no runes.
class AvatarHeroRemote : public AvatarBase {
public:
    bool NeedCreteComponent(eComponentType type) const override;
};

// A monster or a building.
class AvatarMonster : public AvatarHero {};

// A non-player character.
class AvatarNPC : public AvatarBase {};

// A trap.
class AvatarTrap : public AvatarBase {};

// An item that lies on the field.
class AvatarItem : public AvatarBase {
public:
    void SetItem(const std::string& itemName, int count);

    std::shared_ptr<Item> item;
};

}  // namespace Tavrin
