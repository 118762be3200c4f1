#pragma once

#include "data/store/DataInfo.h"
#include "player/records/SaveRecord.h"

namespace Tavrin {

// The view of one mirrored row of the save. A change goes to the database and to the mirror in one
// transaction, and the table store's notices tell the screens.
class InstInfo : public DataInfo {};

}  // namespace Tavrin
