#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// The "code" of an account server's reply. A failure is shown as the text "UI.error.<name>".
BASE_ENUM(ErrorCode, ok = 200, openid, param, userIds, request, system = 213, saveFile, noFileData, unknown,
          loadFile, saveloadCooldown, accountType, db, empty, alreadyDone);

}  // namespace Tavrin
