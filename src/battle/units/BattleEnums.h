// The vocabulary of battle units. The classes that a name belongs to offer it as a member too, as in
// ComponentAttribute::eAttrType.
#pragma once

#include "base/EnumNames.h"
#include "data/records/unit/UnitEnums.h"

namespace Tavrin {

// The subtype words of monsters.
BASE_ENUM(eMonsterType, none, normal, core, boss, supercore = 7, guildpet = 17, superboss, worldboss);

// Components are made, set up, ticked and destroyed in this order.
BASE_ENUM(eComponentType, Start = 1, Inventory, Attribute, AI, Event, State, Skill, Faction, Action, Spirit,
          Achieve, Rune, Controller, End);

// What can happen to one unit; ComponentEvent lists the arguments.
BASE_ENUM(eLocalEvent, attrChanged, dead, preDead, transform, hitted, damaged, targetDead, revive, useSkill,
          useSneerSkill, skillEnd, damagedHp);

BASE_ENUM(eAvatarState, Active, Broken, Dead, none);

// The layers of a unit's attributes. `total` is composed from the others.
BASE_ENUM(eAttrType, start, total, avatar, summon, equip, buffP, buffA, spirit, feGem, spiritFormula, rune,
          end);

// What a change of an attribute is shown as.
BASE_ENUM(eAttributeChangeType, damage_Normal, damage_Critical, damage_Dodge, damage_Heal, damage_HealCri,
          damage_Def, damage_Ke, init, reset);

BASE_ENUM(eFiveElement, none, metal, wood, water, fire, earth);

// `ke`: the first element overcomes the second.
BASE_ENUM(eSpiritRelation, sheng, ke, none);

// Speeds, ranges and radii are given in battle distance; this many make one world unit.
inline constexpr float kBattleDistancePerUnit = 425.5f;

}  // namespace Tavrin
