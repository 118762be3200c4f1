/*
 * Loads the remaining show counts from the account's JSON text, tops them up for the server's day,
 * lowers them when pop-ups close, and saves after each change. Init must run first, since
 * GetOrderedAD and CloseAD work on the object it loads.
 */
#include "systems/rewards/SystemAD.h"

#include <algorithm>

#include "player/account/UserDataManager.h"
#include "systems/Online.h"

namespace Tavrin {

using namespace online;

void SystemAD::Init() {
    const std::string today = ServerNow().ToString("MM/dd/yyyy");
    const Json stored = Json::Parse(UserDataManager::ThePlayerAccount().ADData);
    adData_ = stored.IsObject() ? stored : Json::Object();

    // A handle into adData_, so changes made through it are what Save writes.
    Json showsLeft = adData_.EnsureObject("Data");
    // Needs the day of the last run, so it must come before LastDate is overwritten below.
    if (adData_["LastDate"].Text() != today) showsLeft.Clear();
    for (const Json& row : Config().GetADDataArr().Items()) {
        const std::string id = row["id"].AsString();
        // An id already present keeps its count, so a pop-up at 0 is not refilled by a second Init
        // that day.
        if (NeedShow(row) && !showsLeft.Has(id)) showsLeft.Set(id, row["showTimes"].AsInt());
    }
    adData_.Set("LastDate", today);
    Save();
}

bool SystemAD::NeedShow(const Json& row) {
    return row["enable"].AsInt() == 1 && Me().GetHeroLevel() >= row["level"].AsInt();
}

std::vector<int> SystemAD::GetOrderedAD() const {
    std::vector<int> ids;
    for (const auto& [id, shows] : adData_["Data"].Members()) {
        if (shows.AsInt() >= 1) ids.push_back(base::ParseInt(id).value_or(0));
    }
    std::ranges::sort(ids);
    return ids;
}

void SystemAD::CloseAD() {
    Json showsLeft = adData_["Data"];
    // Before Init there is nothing to count down, and saving would wipe the stored counts.
    if (!showsLeft) return;
    for (const auto& [id, shows] : showsLeft.Members()) {
        if (shows.AsInt() >= 1) showsLeft.Set(id, shows.AsInt() - 1);
    }
    Save();
}

void SystemAD::Save() const {
    UserDataManager::GetInstance().SetPlayerADData(adData_.ToString());
}

}  // namespace Tavrin
