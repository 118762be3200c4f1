/*
 * Chooses a screen's music by appending a suffix to the cell's text: the fight mode in battle, day
 * or night at home, and nothing elsewhere.
 */
#include "data/records/meta/PanelInfo.h"

#include "battle/scene/level/LevelComponentBase.h"
#include "data/records/level/LevelInfo.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

constexpr int kFirstDayHour = 7;
constexpr int kFirstNightHour = 18;

std::string FightModeSuffix() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    // Without a level or a valid mode the battle keeps the plain name.
    if (!level || level->fightMode() == LevelInfo::eFightMode::invalid) return {};
    return "_" + base::EnumName(level->fightMode());
}

std::string TimeOfDaySuffix() {
    const int hour = engine::Clock::Now().Hour();
    // The end hour is excluded: 17:59 is still day, 18:00 is night.
    return hour >= kFirstDayHour && hour < kFirstNightHour ? "_day" : "_night";
}

}  // namespace

std::string PanelInfo::Music() const {
    const std::string& music = getStrVal("Music");
    if (Name() == "Combat") return music + FightModeSuffix();
    if (Name() == "Home") return music + TimeOfDaySuffix();
    return music;
}

}  // namespace Tavrin
