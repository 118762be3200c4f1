#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "player/model/GameObjectBase.h"

namespace Tavrin {

class AvatarInfo;
class Equipment;
class Item;

// The character behind a battle unit. A plain one has no record and answers every query with nothing.
class Character : public GameObjectBase {
public:
    // -1 without a unit, and for units that are neither heroes nor monsters.
    int level() const;
    void SetLevel(int level);

    virtual void UpdateHeroEquipments(const Equipment& equipment) {}
    virtual std::string GetBindSpiritId() const { return {}; }
    virtual std::vector<std::string> GetCharacterSkillsIdStr() const { return {}; }
    virtual std::vector<std::string> GetCharactersPSkillNames() const { return {}; }
    // Skill id to its state; "1" marks the one in use.
    virtual base::OrderedMap<std::string, std::string> GetCharacterSummonerSkillIDs() const { return {}; }

    // One place per equipment slot, filled from the hero's row; an unknown piece leaves its place null.
    std::vector<std::shared_ptr<Equipment>> GetHeroEquipments(const AvatarInfo& hero) const;
    std::shared_ptr<Equipment> InitEquip(const std::string& equipName) const;
    // One of each item that the record lists.
    std::vector<std::shared_ptr<Item>> GetItems() const;

private:
    int remoteLevel_ = 0;
};

// The character of a monster.
class Npc : public Character {};

}  // namespace Tavrin
