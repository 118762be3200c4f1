/*
 * Builds a table of daily tasks from the configuration and lays the server's progress over it. A
 * refresh reply or a change to the "daily" or "dailyDone" fields leads to UpdateStatus, which
 * rebuilds the table if the player's levels changed, resets and refills each task, then sorts them
 * into three lists. The table and the lists share the same task objects.
 */
#include "systems/rewards/SystemDaily.h"

#include <algorithm>

#include "battle/scene/level/LevelBehaviour.h"
#include "battle/units/loot/DropTable.h"
#include "core/Messenger.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"

namespace Tavrin {
namespace {

using namespace online;
using Daily = SystemDaily::Daily;

constexpr int kAwardTaken = 1;
constexpr float kOpenDelaySeconds = 0.2f;

// A VIP requirement asks for exactly that level.
bool IsOpenTo(const Json& row, int heroLevel, int vipLevel) {
    const int reqVipLevel = row["reqVipLevel"].AsInt();
    // A required VIP level of 0 or less leaves the task open to every VIP level.
    return heroLevel >= row["reqLevel"].AsInt() && (reqVipLevel <= 0 || reqVipLevel == vipLevel);
}

std::shared_ptr<Daily> ReadTask(const Json& row) {
    auto task = std::make_shared<Daily>();
    task->DailyId = row["id"].AsString();
    task->Data = row;
    task->ParamValNeed = row["paramValue1"].AsInt();
    task->ParamValNeed2 = row["paramValue2"].AsString();
    task->PanelParam = row["panelParam"];
    task->ParamType = row["paramType"].AsString();
    task->dt = std::make_shared<DropTable>(row["award"].AsString());
    if (const auto hours = base::Split(row["validTime"].Text(), '-'); hours.size() == 2) {
        task->StartHour = base::ParseInt(hours[0]).value_or(0);
        task->EndHour = base::ParseInt(hours[1]).value_or(0);
    }
    return task;
}

}  // namespace

void Daily::Reset() {
    HasComplete = HasAward = false;
    ParamVal = 0;
    const int hour = ServerNow().Hour();
    // With hours 12 and 14 the task is valid at 12 and 13, but no longer at 14.
    IsValid = StartHour <= hour && hour < EndHour;
}

void SystemDaily::Initialize() {
    if (std::exchange(bInit_, true)) return;
    Messenger::AddListener(Messenger::eEvent::userDataUpdate, this, &SystemDaily::OnUserDataUpdate);
    ReqRefresh();
}

void SystemDaily::ReqRefresh() {
    // The refresh counts as under way depending on what the send returns. Both the reply and the
    // refusal must end it, or later calls would send nothing.
    if (!refresh_) refresh_.BeginIf(Server().ReqDailyRefresh());
}

void SystemDaily::OnReqDailyRefresh(const Json& reply) {
    refresh_.End();
    Me().UserDataUpdate(reply);
    UpdateStatus();
}

void SystemDaily::OnUserDataUpdate(const PlayerUpdateData& changes) {
    if (changes.HasKeyUpdate("daily") || changes.HasKeyUpdate("dailyDone")) UpdateStatus();
}

std::shared_ptr<Daily> SystemDaily::GetDailyByName(const std::string& name) const {
    for (const auto& [id, task] : dailyDict_) {
        if (task->Data && task->Data["name"].Text() == name) return task;
    }
    return nullptr;
}

void SystemDaily::UpdateDailyDict() {
    const int heroLevel = Me().GetHeroLevel();
    const int vipLevel = GameManager::VipSys().GetVipLevel();
    // While the levels stay the same, the task objects are kept and updated in place. A rebuild
    // makes new ones, so a pointer obtained earlier no longer follows the progress.
    if (heroLevel == lastHeroLevel_ && vipLevel == lastHeroVipLevel_) return;
    lastHeroLevel_ = heroLevel;
    lastHeroVipLevel_ = vipLevel;

    dailyDict_.clear();
    for (const Json& row : Config().GetDailyData().Items()) {
        if (IsOpenTo(row, heroLevel, vipLevel)) dailyDict_.emplace(row["id"].AsString(), ReadTask(row));
    }
    // The month cards are added whatever the levels. They have no row, which is why GetDailyByName
    // checks Data before reading a name.
    for (const char* monthCard : {DrummelMonthCard1Id, DrummelMonthCard2Id})
        dailyDict_.emplace(monthCard, std::make_shared<Daily>());
}

void SystemDaily::UpdateStatus() {
    if (!Me().Data()) return;
    UpdateDailyDict();
    const Json running = MyField("daily");
    const Json done = MyField("dailyDone");
    for (const auto& [id, task] : dailyDict_) {
        task->Reset();
        task->HasComplete = done.Has(id);
        // The value changes meaning on completion: for a running task it is the progress, for a
        // finished one the award mark, where kAwardTaken means it was collected.
        task->ParamVal = (task->HasComplete ? done : running)[id].AsInt();
        task->HasAward = task->HasComplete && task->ParamVal == kAwardTaken;
    }
    OrderDailyDict();
}

void SystemDaily::OrderDailyDict() {
    const auto displayOrder = {&HasCompleteList, &NotCompleteList, &HasAwardList};
    for (TaskList* list : displayOrder) list->clear();
    for (const auto& [id, task] : dailyDict_) {
        TaskList& list = task->HasAward      ? HasAwardList
                         : task->HasComplete ? HasCompleteList
                                             : NotCompleteList;
        list.emplace_back(id, task);
    }
    // The table is emptied and refilled because its order of insertion is the order of display.
    // The lists hold shared pointers, so the tasks survive the clearing.
    dailyDict_.clear();
    for (const TaskList* list : displayOrder) {
        for (const auto& [id, task] : *list) dailyDict_.emplace(id, task);
    }
}

bool SystemDaily::NeedNotify() {
    // Validity depends on the server's hour, so the lists must be brought up to date before they
    // are searched.
    UpdateStatus();
    return std::ranges::any_of(HasCompleteList, [](const auto& entry) { return entry.second->IsValid; });
}

void SystemDaily::OpenDaily(const Daily& task) {
    const engine::Ref<LevelBehaviour> driver = GameManager::GetInstance().LevelB;
    if (!driver) return;
    // Copies the type's name, because the task reference may no longer be good when the delay is
    // over.
    const Callback<> open(this,
                          [this, type = task.ParamType] { openedType_ = base::ParseEnum<DailyType>(type); });
    driver->Invoke(open, kOpenDelaySeconds);
}

}  // namespace Tavrin
