// SystemLevel offers these under the same names.
#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// The kinds of scene.
BASE_ENUM(eLevelType, Invalid, Login, Select, InstanceLevel, Effect, Loading, Updater);

// The phases of a level.
BASE_ENUM(eLevelState, invalid, initing, inited, starting, started, playing, ending, ended, awarding,
          awarded);

}  // namespace Tavrin
