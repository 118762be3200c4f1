#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// Flags, so that a set of camps is one value.
BASE_ENUM(ECampType, wei = 1, shu = 2, wu = 4, jin = 8, qun = 16, all = 31);
// The tabs of the card screens: the heroes of each camp, siege machines (qixie) and tactics (zhanshu).
BASE_ENUM(ECardType, wei = 1, shu, wu, jin, qun, qixie, zhanshu);
BASE_ENUM(ECardSubType, yx, gq, zs, end);

}  // namespace Tavrin
