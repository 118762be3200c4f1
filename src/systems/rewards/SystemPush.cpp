/*
 * Rebuilds the reminder list from the opening hours of the meal tasks and the reward times of the
 * totems. SystemDaily must have built its table before, as the lookup by name just searches it.
 */
#include "systems/rewards/SystemPush.h"

#include "core/util/Utility.h"
#include "systems/Online.h"
#include "systems/growth/SystemTotem.h"
#include "systems/rewards/SystemDaily.h"

namespace Tavrin {
namespace {

using namespace online;
using enum SystemPush::ePushType;

// By the name of the daily task.
constexpr std::pair<const char*, SystemPush::ePushType> kMeals[] = {
    {"Lunch", ePushType_lunch},
    {"dinner", ePushType_dinner},
    {"thefoodformidnight", ePushType_midnightsnack}};

}  // namespace

void SystemPush::CalcPushTime() {
    PushTimeList.clear();
    int lastId = 0;
    for (const auto& [name, type] : kMeals) {
        // A meal task that is not open to the player is skipped without using up an id.
        if (const auto meal = GameManager::DailySys().GetDailyByName(name))
            AddPushInfo(type, ++lastId, Utility::GetTodayDateTimeServer(meal->StartHour, 0, 0));
    }
    for (const auto& [id, totem] : Me().GetTotemData().Members()) {
        const std::optional<DateTime> due = SystemTotem::RewardTime(totem, id);
        if (due && ServerNow() < *due) AddPushInfo(ePushType_totem, ++lastId, *due);
    }
}

}  // namespace Tavrin
