#pragma once

#include <exception>
#include <string>

#include "base/EnumNames.h"
#include "base/Files.h"

namespace Tavrin {

// What went wrong with a file of the save, or with a write to it, in the kinds that the game tells apart
// and tells the player. The words of the database library and of the system go to the log only.
// In the way: a file, folder or link stands where the game keeps a file or folder of the save.
BASE_ENUM(SaveFault, missing, empty, cutShort, damagedPages, notASave, noGame, lacksTables, inTheWay, noSpace,
          noPermission, refused, other);

// The kind of a failure thrown by the save's database or by a file operation on it.
SaveFault FaultOf(const std::exception& failure);
SaveFault FaultOf(base::FileFailure failure);
// The cause in the player's language, to stand inside a save notice: "the file is cut short".
std::string TellFault(SaveFault fault);
std::string TellCause(const std::exception& failure);

}  // namespace Tavrin
