#pragma once

#include <string>

#include "base/EnumNames.h"

// The vocabulary of skills, apart from `Skill` so that table records can use it. `Skill` repeats each
// name as a nested one.
namespace Tavrin {

// A skill row's "type": who or what casts it.
BASE_ENUM(eSkillType, invalid, active, trigger, passive, summoner);

// A skill row's "flag". A normal attack takes its cooldown and range from the unit's attributes.
BASE_ENUM(eActiveSkillFlag, FlAG_NORMAL, FLAG_COMBAT, FLAG_PERSONALITY, FLAG_SUMMER);

BASE_ENUM(eDamageType, invalid, normal, stab, magic, city, all);
BASE_ENUM(eDefType, invalid, commoner, ligth, heavy, building);

// What a cast hands to every effect and projectile that it starts.
struct skillExrData {
    int awakeSkillLevel = 1;
    float exrCoef1 = 1;
    float exrCoef2 = 1;
    int hitPrior = 0;
    int hittedPrior = 0;
    std::string SkillName;
};

}  // namespace Tavrin
