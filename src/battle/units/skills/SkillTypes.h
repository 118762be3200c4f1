#pragma once

#include <memory>
#include <string>

#include "base/EnumNames.h"
#include "data/records/skill/SkillEnums.h"

// The vocabulary of skills, apart from `Skill` so that a header can use it cheaply. `Skill` repeats each
// name as a nested one.
namespace Tavrin {

// A skill row's "flag". A normal attack takes its cooldown and range from the unit's attributes.
BASE_ENUM(eActiveSkillFlag, FlAG_NORMAL, FLAG_COMBAT, FLAG_PERSONALITY, FLAG_SUMMER);

// A unit's armour.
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

using SkillExrDataPtr = std::shared_ptr<const skillExrData>;

}  // namespace Tavrin
