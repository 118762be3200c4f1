#pragma once

#include <string>
#include <vector>

#include "data/records/level/LevelEnums.h"
#include "data/records/level/LevelInfo.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

// The best result of one level and its cooldown. Free play has records of its own; a unify run is the set
// of records that its draw made.
class LevelInstInfo : public InstInfo, public SaveRecord<LevelInstInfo, LevelInst> {
public:
    using Level = std::shared_ptr<LevelInfo>;

    // The star of a level that has no result yet.
    static constexpr int kNotPlayed = -1;

    // An eInstanceLevelType name.
    std::string mode() const { return getStrVal("mode"); }
    int star() const { return getIntVal("star"); }
    // The place in the unify run, from 1; 0 in other modes.
    int stage() const { return getIntVal("stage"); }
    // Null when the content no longer has the level.
    Level levelInfo() const;
    int index() const;

    static std::string InstName2LevelName(const std::string& instName);
    static std::string ConvertLevelName(const std::string& levelName, eInstanceLevelType type);
    static Ptr getInstInfo(const std::string& levelName, eInstanceLevelType type);
    static Ptr getStoryInst(const std::string& levelName);
    static Ptr getFreeInst(const std::string& levelName);

    static int GetLevelStar(const Level& level, eInstanceLevelType type);
    // Records a result: keeps the best star, starts the cooldown after a win, and raises the game events.
    static void SetLevelStar(const Level& level, int star, eInstanceLevelType type);
    static void AddNew(const Level& level, int star, eInstanceLevelType type);

    // In seconds.
    static int64_t GetCooldownLeftTime(const Level& level, eInstanceLevelType type);
    // The "baozi" that skipping the cooldown costs.
    static int GetCost(const Level& level, eInstanceLevelType type);
    // Pays for the skip. False when the player cannot.
    static bool ResetCooldown(const Level& level, eInstanceLevelType type);

    // The length of a run; 0 for a difficulty that has none.
    static int unifyLevelCountByDiff(LevelInfo::eDiff diff);
    // The current run in playing order. The first call for a difficulty draws one.
    static std::vector<Ptr> getUnifyLevels(LevelInfo::eDiff diff);
    // The last stage that was won, or 0.
    static int getUnifyCurStage(LevelInfo::eDiff diff);
    static bool IsLastUnifyLevel(LevelInfo::eDiff diff, const Ptr& record);
    static bool CanPlayUnifyLevel(const Ptr& record, const Ptr& previous);
    static bool CanResetUnfiyLevel(LevelInfo::eDiff diff);
    // Replaces the run, and drops its deck and award boxes.
    static void ResetUnifyLevel(LevelInfo::eDiff diff, bool firstTime);

private:
    static std::vector<Ptr> StoredUnifyRun(LevelInfo::eDiff diff);
    static void DeleteUnifyRun(LevelInfo::eDiff diff);
    static void AddUnifyRun(const std::vector<Level>& levels);
};

}  // namespace Tavrin
