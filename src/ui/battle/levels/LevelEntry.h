#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "data/records/level/LevelEnums.h"
#include "ui/framework/PanelDef.h"

namespace Tavrin {
class LevelInfo;
}

// The steps from a level screen's start button into the battle. Prices and locks are those of the mode that
// is being browsed.
namespace Tavrin::LevelEntry {

// Says in a toast why the player cannot go on.
void Refuse(const std::string& textKey);

// For the modes that any formation may play. False for no level, and, after telling the player why, for a
// locked one or without a formation.
bool MayStart(const std::shared_ptr<LevelInfo>& level);

// Runs `enter` at once, or for a level that is cooling down, when the player has agreed to pay.
void Confirm(const std::shared_ptr<LevelInfo>& level, const base::Delegate<void()>& enter);

// Checks that the level is open and, unless `directEnter`, pays off its cooldown. False, after telling the
// player why, when the level cannot be entered.
bool Admit(const std::shared_ptr<LevelInfo>& level, bool directEnter);

// Closes the home screen and the level screen, and starts the battle.
void Enter(eInstanceLevelType mode, const std::string& levelName, PanelDef levelScreen);

}  // namespace Tavrin::LevelEntry
