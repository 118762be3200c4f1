#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Lifetime.h"
#include "player/records/StatisticsInstInfo.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {

class AchievementInstInfo;

// Opens the account's achievements, completes them as the statistics counters move, and gives their awards.
class AchievementMgr : public base::Tracked {
public:
    using Tasks = std::vector<std::shared_ptr<AchievementInstInfo>>;

    // The first use after a sign-in opens the starting tasks and repairs the saved ones.
    static AchievementMgr& inst();
    AchievementMgr();

    void TriggerAchievementEventOnStatistics(const GameEventArgs& args);
    // Does nothing unless the task is completed.
    void GetAchievementAward(int taskId);
    // What the achievement screen lists: completed tasks, then open ones, each in table order. A listed
    // task whose counter has reached its threshold is completed first.
    Tasks ListShownTasks();

private:
    using WatchLists = std::map<EStatisticsEvent, Tasks>;

    void Init();
    void InitAchievementOnPlayerInit();
    void RegisterTaskAchievement();
    void ClassifyAchievementInfo();
    void Check();
    void Check2();
    WatchLists& dicType2UnCompletedAchievements();

    std::optional<WatchLists> watchLists_;
};

}  // namespace Tavrin
