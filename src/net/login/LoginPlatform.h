#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// Whose account the player signed in with.
BASE_ENUM(eLoginPlatform, platform_None, platform_Drummel, platform_Murmel, platform_FaceBook,
          platform_Guest);

}  // namespace Tavrin
