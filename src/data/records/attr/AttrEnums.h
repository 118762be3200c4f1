#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// The four basic values of a card and the combat attributes that follow from them. Each name is a column of
// the attribute tables.
BASE_ENUM(EAttrBasicType, t, w, z, m, end);
BASE_ENUM(EAttrType, hpMax, speed, atkDist, atkSpeed, atk, def, criB, cri, end);

BASE_ENUM(EAttackType, none, normal, puncture, magic, build);
BASE_ENUM(EDefenseType, none, cloth, lightArmor, heavyArmor, build);

}  // namespace Tavrin
