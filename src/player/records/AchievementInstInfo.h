#pragma once

#include <optional>

#include "player/records/InstInfo.h"
#include "player/records/StatisticsInstInfo.h"

namespace Tavrin {

class AchievementInfo;

BASE_ENUM(ETaskStatus, UnStart, UnCompleted, Completed, AwardReceived);

// The status of one opened achievement. Its id is the task id.
class AchievementInstInfo : public InstInfo, public SaveRecord<AchievementInstInfo, AchievementInst> {
public:
    // The task is done when the counter reaches the threshold.
    struct Goal {
        EStatisticsEvent counter;
        int threshold;

        int Count() const { return StatisticsInstInfo::GetStatisticsCount(counter); }
        bool IsReached() const { return Count() >= threshold; }
    };

    ETaskStatus TaskStatus() const { return static_cast<ETaskStatus>(getIntVal("status")); }
    void SetTaskStatus(ETaskStatus status);
    // Null when the content no longer has the task.
    std::shared_ptr<AchievementInfo> achievementInfo() const;
    // Nothing when the row is missing, names no counter or has no whole-number threshold.
    std::optional<Goal> goal() const;

    static Ptr byTaskID(int taskId) { return Find(taskId); }
    // Adds the record when it is missing.
    static void SetTaskStatus(int taskId, ETaskStatus status);
    // Whether an award is waiting on the achievement screen.
    static bool IsHaveCompletedTask();
    // -1, 0 or 1, by the order of the tasks' rows.
    static int SortByIndex(const AchievementInstInfo& a, const AchievementInstInfo& b);
};

}  // namespace Tavrin
