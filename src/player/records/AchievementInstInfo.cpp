/*
 * Ties a saved task status to the content row that says what the task counts and how far. goal()
 * turns that row into a counter and a threshold, and the award check relies on it to pass over
 * tasks it cannot resolve.
 */
#include "player/records/AchievementInstInfo.h"

#include "base/Numbers.h"
#include "data/records/meta/AchievementInfo.h"

namespace Tavrin {

void AchievementInstInfo::SetTaskStatus(ETaskStatus status) {
    Change([&](AchievementInst& row) { row.status = static_cast<int>(status); });
}

void AchievementInstInfo::SetTaskStatus(int taskId, ETaskStatus status) {
    Put(taskId, [&](AchievementInst& row) { row.status = static_cast<int>(status); });
}

std::shared_ptr<AchievementInfo> AchievementInstInfo::achievementInfo() const {
    return AchievementInfo::datasByTaskID()[id()];
}

std::optional<AchievementInstInfo::Goal> AchievementInstInfo::goal() const {
    const auto info = achievementInfo();
    if (!info) return std::nullopt;
    const std::optional<ECompleteConditionType> counter = info->eCompleteConditionType();
    const std::optional<int> threshold = base::ParseInt(info->CompleteConditionParam());
    if (!counter || !base::IsEnumDefined(*counter) || *counter == EStatisticsEvent::End || !threshold) {
        return std::nullopt;
    }
    return Goal{*counter, *threshold};
}

bool AchievementInstInfo::IsHaveCompletedTask() {
    return nullptr != datas().First([](const AchievementInstInfo& task) {
        // The order matters: goal() has a value only when achievementInfo() is not null, so
        // bOpen() is not called on a null row.
        return task.TaskStatus() == ETaskStatus::Completed && task.goal() && task.achievementInfo()->bOpen();
    });
}

int AchievementInstInfo::SortByIndex(const AchievementInstInfo& a, const AchievementInstInfo& b) {
    const auto rowId = [](const AchievementInstInfo& task) {
        const auto info = task.achievementInfo();
        return info ? info->id() : 0;
    };
    // Ids 7 and 4 give 1 - 0 = 1. A task without a row counts as 0 and so comes before positive
    // ids.
    return (rowId(a) > rowId(b)) - (rowId(a) < rowId(b));
}

}  // namespace Tavrin
