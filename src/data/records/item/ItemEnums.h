#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

BASE_ENUM(EItemType, equip, exclusive, treasure, other, none);
BASE_ENUM(eEquipPos, Hand, Head, Body, Foot, end);
// The ranks of an equipment slot: white, green, blue, purple, orange.
BASE_ENUM(eEquipColor, w, g, b, p, o, end);

}  // namespace Tavrin
