#pragma once

#include <vector>

#include "base/EnumNames.h"

namespace Tavrin {

// The four basic values of a card and the combat attributes that follow from them. Each name is a column of
// the attribute tables.
BASE_ENUM(EAttrBasicType, t, w, z, m, end);
BASE_ENUM(EAttrType, hpMax, speed, atkDist, atkSpeed, atk, def, criB, cri, end);

// The eight attribute types, in order, without `end`.
inline std::vector<EAttrType> AttrTypes() {
    std::vector<EAttrType> types = base::EnumValues<EAttrType>();
    std::erase(types, EAttrType::end);
    return types;
}

BASE_ENUM(EAttackType, none, normal, puncture, magic, build);
BASE_ENUM(EDefenseType, none, cloth, lightArmor, heavyArmor, build);

}  // namespace Tavrin
