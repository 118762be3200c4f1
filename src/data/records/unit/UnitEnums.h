#pragma once

#include "base/EnumNames.h"

// The kinds and grades that the unit tables name. AvatarBase offers them under the same names.
namespace Tavrin {

BASE_ENUM(eAvatarType, start, building, monster, npc, item, trap, hero, heroremote, end);
// A card is a hero (yx), a siege machine (gq) or a tactic (zs).
BASE_ENUM(eHeroType, none, yx, gq, zs);
BASE_ENUM(eQuality, none, white, green, blue, purple, gold);
// Where a tactic is placed: on a spot, on one lane or on all three.
BASE_ENUM(eZSType, area, way1, way3);
BASE_ENUM(eGenderType, none, male, female);
BASE_ENUM(eBuildingType, normal = 1, zhucheng, fucheng, dazhang, majiu, liangcang, bingqiku, fangjuku,
          cangbaoge, qizi, xian);

}  // namespace Tavrin
