#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// The modes of play. The names are the texts of the level table's "type" column and of saved results.
BASE_ENUM(eInstanceLevelType, invalid, story, unify, free, challenge, endless, guide, FE, moon, smelt, olpvp,
          guildTreasure, guildManor, worldBoss, team, friend_, end);

}  // namespace Tavrin
