/*
 * Moves tasks from UnStart through UnCompleted and Completed to AwardReceived. Construction opens
 * the starting tasks, listens to the statistics and repairs saved statuses. A counter's event then
 * looks up the open tasks that watch it and completes those at their threshold, and
 * GetAchievementAward pays out and opens the follow-ups. watchLists_ is a cache over the saved
 * tasks: it is dropped when a rollback or a new follow-up makes it stale, and rebuilt at the next
 * use.
 */
#include "systems/progress/AchievementMgr.h"

#include <fmt/core.h>

#include "base/FirstUse.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/meta/AchievementInfo.h"
#include "engine/Log.h"
#include "player/records/AchievementInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "systems/progress/StatisticsMgr.h"

namespace Tavrin {
namespace {

using Task = AchievementInstInfo;

// The result is a separate vector, so callers may change statuses while they walk it.
AchievementMgr::Tasks TasksWithStatus(ETaskStatus status) {
    return Task::datas().Where([&](const Task& task) { return task.TaskStatus() == status; });
}

std::vector<int> FollowUpsOf(int taskId) {
    const auto* followUps = AchievementInfo::dicAchievementInfoGenerateOnTaskComplete().Find(taskId);
    return followUps ? followUps->Keys() : std::vector<int>();
}

// A task that is already open, completed or rewarded is left alone, so running this at each
// construction does not undo progress.
void OpenUnlessStarted(int taskId) {
    const Task::Ptr task = Task::byTaskID(taskId);
    if (!task || task->TaskStatus() == ETaskStatus::UnStart)
        Task::SetTaskStatus(taskId, ETaskStatus::UnCompleted);
}

void GiveAward(const AchievementInfo& info) {
    // An award without an item is taken as the name of a card to add.
    if (const auto& item = info.awardItems()) {
        ItemInstInfoBase::AddItemCount(item->itemName, item->count, true);
    } else {
        HeroInstInfo::AddNew(info.award(), false);
    }
}

}  // namespace

AchievementMgr& AchievementMgr::inst() {
    return base::FirstUse<AchievementMgr>(base::Scope::Account);
}

AchievementMgr::AchievementMgr() {
    // The whole start-up is one transaction, so that its changes to the save stand or fall
    // together.
    SaveTransaction::Run([this] { Init(); });
}

void AchievementMgr::Init() {
    // The starting tasks must be opened before ClassifyAchievementInfo, which lists only tasks
    // that are open by then.
    InitAchievementOnPlayerInit();
    RegisterTaskAchievement();
    ClassifyAchievementInfo();
    Check();
    Check2();
}

void AchievementMgr::InitAchievementOnPlayerInit() {
    for (const int taskId : AchievementInfo::dicAchievementInfoGenerateOnPlayerInit().Keys())
        OpenUnlessStarted(taskId);
}

void AchievementMgr::RegisterTaskAchievement() {
    StatisticsMgr::inst().RegisterStatisticsEvent(
        {this, &AchievementMgr::TriggerAchievementEventOnStatistics});
}

// A saved task that the content cannot explain stays in the save, in case the content gets it back.
void AchievementMgr::ClassifyAchievementInfo() {
    // emplace starts from empty lists, so a rebuild cannot list a task twice.
    WatchLists& lists = watchLists_.emplace();
    for (const Task::Ptr& task : Task::datas().All()) {
        const std::optional<Task::Goal> goal = task->goal();
        if (!task->achievementInfo()) {
            engine::Log::Warning("error: ClassifyAchievementInfo: aii == null || ai == null");
        } else if (!goal) {
            engine::Log::Warning(fmt::format("achievement {} has a bad condition or threshold", task->id()));
        } else if (task->TaskStatus() == ETaskStatus::UnCompleted) {
            lists[goal->counter].push_back(task);
        }
    }
    // After a rollback the lists may disagree with the restored statuses, so they are thrown away.
    SaveTransaction::OnRollback([this] { watchLists_.reset(); });
}

AchievementMgr::WatchLists& AchievementMgr::dicType2UnCompletedAchievements() {
    if (!watchLists_) ClassifyAchievementInfo();
    return *watchLists_;
}

// Takes back completions that the counters no longer bear out, and opens follow-ups that the content gained.
void AchievementMgr::Check() {
    for (const Task::Ptr& task : TasksWithStatus(ETaskStatus::Completed)) {
        // A completed task without a readable goal keeps its status, since there is nothing to
        // measure it against.
        if (const auto goal = task->goal(); goal && !goal->IsReached())
            task->SetTaskStatus(ETaskStatus::UnCompleted);
    }
    for (const Task::Ptr& task : TasksWithStatus(ETaskStatus::AwardReceived)) {
        // Follow-ups are looked up only for rewarded tasks, because claiming the award is what
        // opens them.
        for (const int followUp : FollowUpsOf(task->id())) OpenUnlessStarted(followUp);
    }
}

// Gives back a treasure that was awarded and is not in the save.
void AchievementMgr::Check2() {
    for (const Task::Ptr& task : TasksWithStatus(ETaskStatus::AwardReceived)) {
        const auto info = task->achievementInfo();
        if (!info || !info->awardItems()) continue;
        const std::string& name = info->awardItems()->itemName;
        // The name is checked against the treasure table first, as an award item can be of another
        // kind.
        if (TreasureInfo::datasByName().ContainsKey(name) && !TreasureInstInfo::IsHaveTreasure(name)) {
            TreasureInstInfo::AddNewTreasure(name, true);
        }
    }
}

void AchievementMgr::TriggerAchievementEventOnStatistics(const GameEventArgs& args) {
    // The arguments are the counter and its new total, not the step. With a threshold of 10, a
    // total of 9 leaves the task open and 10 completes it.
    const int count = args.at(1).AsInt();
    Tasks& watched = dicType2UnCompletedAchievements()[args.at(0).As<EStatisticsEvent>()];
    // The loop walks a copy because completed tasks are erased from the list itself. The status is
    // tested again because ListShownTasks completes tasks without taking them off the lists.
    for (const Task::Ptr& task : Tasks(watched)) {
        if (task->TaskStatus() != ETaskStatus::UnCompleted || count < task->goal()->threshold) continue;
        task->SetTaskStatus(ETaskStatus::Completed);
        std::erase(watched, task);
        // A rollback would reopen the task after it has left the list, so the lists are rebuilt in
        // that case.
        SaveTransaction::OnRollback([this] { watchLists_.reset(); });
    }
}

void AchievementMgr::GetAchievementAward(int taskId) {
    const Task::Ptr task = Task::byTaskID(taskId);
    if (!task || task->TaskStatus() != ETaskStatus::Completed || !task->achievementInfo()) return;
    // Award and status change share one transaction, so the award is not kept while the task still
    // counts as unclaimed.
    SaveTransaction::Run([&] {
        GiveAward(*task->achievementInfo());
        task->SetTaskStatus(ETaskStatus::AwardReceived);
        for (const int followUp : FollowUpsOf(taskId)) {
            Task::SetTaskStatus(followUp, ETaskStatus::UnCompleted);
            // The newly opened task is on no list yet; dropping the lists brings it in at the next
            // event.
            watchLists_.reset();
        }
    });
}

AchievementMgr::Tasks AchievementMgr::ListShownTasks() {
    Tasks shown = Task::datas().Where([](const Task& task) {
        const ETaskStatus status = task.TaskStatus();
        return (status == ETaskStatus::UnCompleted || status == ETaskStatus::Completed) && task.goal() &&
               task.achievementInfo()->bOpen();
    });
    // This runs before the sort, so a task completed here already moves to the front.
    for (const Task::Ptr& task : shown) {
        if (task->TaskStatus() == ETaskStatus::UnCompleted && task->goal()->IsReached()) {
            task->SetTaskStatus(ETaskStatus::Completed);
        }
    }
    // Status outranks the table: completed tasks at places 3 and 5 come before an open one at
    // place 1.
    std::ranges::sort(shown, [](const Task::Ptr& a, const Task::Ptr& b) {
        if (a->TaskStatus() != b->TaskStatus()) return a->TaskStatus() == ETaskStatus::Completed;
        return Task::SortByIndex(*a, *b) < 0;
    });
    return shown;
}

}  // namespace Tavrin
