/*
 * Reads the current level's type and elapsed time and turns that time into display text, keeping
 * no state of its own.
 */
#include "ui/battle/combat/EndlessClock.h"

#include "base/Numbers.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin::EndlessClock {

bool IsEndless() {
    return SystemLevelInfo::self().CurInstLevelType() == eInstanceLevelType::endless;
}

int Seconds() {
    return base::TruncateToInt(GameManager::LevelSys().LevelUseSeconds);
}

std::string Text() {
    constexpr int kMinute = 60;
    // 125.9 seconds are cut to 125 and passed on as "2" and "5", without zero padding.
    return LocalizationInfo::getTextWithParam(
        "UI.time.format", {std::to_string(Seconds() / kMinute), std::to_string(Seconds() % kMinute)});
}

}  // namespace Tavrin::EndlessClock
