#pragma once

#include <string>
#include <vector>

#include "data/records/level/LevelInfo.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

// The named settings and progress values of the save. An entry that was never set reads as empty or 0.
class ConfigInstInfo : public InstInfo, public SaveRecord<ConfigInstInfo, ConfigInst> {
public:
    // The entries between start and end are copied from the content's configuration file.
    BASE_NESTED_ENUM(eConfig, start, ver, jinStory, maxLevel, maxStar, nightmare, end,
                     nextUnifyLevelPlayTimeNormal, nextUnifyLevelPlayTimeHard,
                     nextUnifyLevelPlayTimeNightmare, newShopHero, award, hideHP, endlessRecords, invalid);

    static Ptr byName(eConfig config);
    static std::string byNameStr(eConfig config);
    static int byNameInt(eConfig config);
    static int64_t byNameLong(eConfig config);
    static bool setConfig(eConfig config, const std::string& text);

    static std::string ver() { return byNameStr(eConfig::ver); }
    static bool jinStoryOpen() { return byNameStr(eConfig::jinStory) == "1"; }
    static bool nightmareOpen() { return byNameStr(eConfig::nightmare) == "1"; }
    static int HeroMaxLevel() { return byNameInt(eConfig::maxLevel); }
    static int HeroMaxStar() { return byNameInt(eConfig::maxStar); }
    static bool IsHideHP() { return byNameInt(eConfig::hideHP) == 1; }

    static eConfig getUnifyLevelResetConfig(LevelInfo::eDiff diff);
    // In seconds since year 1.
    static int64_t NextUnifyLevelPlayTime(LevelInfo::eDiff diff) {
        return byNameLong(getUnifyLevelResetConfig(diff));
    }

    // Camp name to best endless score.
    static base::Json endlessRecordsJSON();
    // True when the score is a new best.
    static bool UpdateEndlessRecord(const std::string& camp, int score);

    // Hero name to 1 while it is marked new in the hero shop, and to 0 afterwards.
    static base::Json newShopHeroJSON();
    static void setNewShopHero(const std::string& hero, bool isNew);
    // Clears the marks of the heroes that the player owns already.
    static void fixedNewShopHeroBug();
    static bool IsNewHero(const std::string& hero);
    static bool HasNewHeros();
    static std::vector<std::string> getShopHeros();

    // The number of award boxes waiting to be collected, for the red dots of the level screens.
    static base::Json awardJSON();
    static void setAward(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff, const std::string& camp,
                         bool increase);
    static void clearAward(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff, const std::string& camp);
    static bool HasAwards(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff, const std::string& camp);
};

}  // namespace Tavrin
