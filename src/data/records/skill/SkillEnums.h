#pragma once

#include "base/EnumNames.h"

// The kinds that the skill tables name. Skill offers them under the same names.
namespace Tavrin {

BASE_ENUM(eSkillType, invalid, active, trigger, passive, summoner);
BASE_ENUM(eDamageType, invalid, normal, stab, magic, city, all);

}  // namespace Tavrin
