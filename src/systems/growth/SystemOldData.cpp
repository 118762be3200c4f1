/*
 * Copies the local hero's current level and experience into two fields, which keep them until the
 * next call.
 */
#include "systems/growth/SystemOldData.h"

#include "battle/units/components/ComponentAttribute.h"
#include "core/GameManager.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {

void SystemOldData::UpdateHeroLevelExp() {
    HeroLevel = GameManager::LocalPlayer().GetHeroLevel();
    HeroExp = ComponentAttribute::GetHeroExp();
}

}  // namespace Tavrin
