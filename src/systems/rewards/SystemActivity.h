#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "core/Callback.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Timed activities: whether they run, how far the player has come in them, and what joining costs. An
// activity has a row of thresholds ("conditions"), each with an award.
class SystemActivity : public SystemBase {
public:
    // Both ends lie outside it.
    struct Period {
        base::DateTime start;
        base::DateTime end;
    };

    struct Progress {
        int lastDoneCond = 0;
        // 0 when there is no next one.
        int toDoCond = 0;
        // How many conditions from `toDoCond` on the VIP level allows.
        int condGap = 0;
        int maxCondByVip = 0;
        std::string awardDtName;
    };

    static bool IsDone(const std::string& id, const std::string& cond);
    // The condition's award has been taken.
    static bool IsAward(const std::string& id, const std::string& cond);
    static bool IsJoined(const std::string& id);
    static int GetDoneTimes(const std::string& id);
    static bool CanShowInUI(const std::string& type, const std::string& id, const std::string& cond);
    int GetJoinCount(const std::string& id) const { return activityJoinCountDict_.ValueOr(id); }

    static Period GetValidTime(const base::Json& row);
    static bool IsActive(const base::Json& row);
    static bool CanGetAward(const base::Json& row);
    static bool NeedNotify();
    static Progress GetActivityUserData(const std::string& id, int vipLevel);
    static int GetJoinCost(const std::string& id);
    static int GetMaxTimes(const std::string& id);

    void ReqActivityJoin(const std::string& id);
    void ReqActivityAward(const std::string& id, const std::string& val);
    void ReqActivityRebate(const std::string& id);
    // The callback replaces the last one, and runs after every join count from then on.
    void ReqJoinCount(const std::string& id, Callback<> callback);
    void ReqRefresh();
    void OnResActivityJoin(const base::Json& reply);
    void OnResActivityAward(const base::Json& reply);
    void OnResActivityRebate(const base::Json& reply) { OnResActivityAward(reply); }
    void OnResJoinCount(const base::Json& reply);
    void OnResActivityRefresh(const base::Json& reply);

private:
    Callback<> callback_;
    base::OrderedMap<std::string, int> activityJoinCountDict_;
};

}  // namespace Tavrin
