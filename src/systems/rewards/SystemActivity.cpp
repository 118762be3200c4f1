/*
 * Answers questions about activities from two sources: the configured row, whose list cells are
 * '#'-separated texts matched by position, and the player's own "activity" entry, where "done"
 * records the conditions reached. The queries are static and read both afresh on each call.
 * Requests go to the server, and the OnRes handlers put the replies into the player data. The
 * object itself holds just the join counts and the callback that follows them.
 */
#include "systems/rewards/SystemActivity.h"

#include <algorithm>
#include <limits>

#include "core/Messenger.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"

namespace Tavrin {
namespace {

using namespace online;

Json RowOf(const std::string& id) {
    return Config().GetActiveActivityData(base::ParseInt(id).value_or(0));
}

Json EntryOf(const std::string& id) {
    return MyField("activity")[id];
}

std::vector<std::string> Texts(const Json& cell) {
    return cell.Text().empty() ? std::vector<std::string>() : base::Split(cell.Text(), '#');
}

std::vector<int> Numbers(const Json& cell) {
    std::vector<int> numbers;
    for (const std::string& text : Texts(cell)) numbers.push_back(base::ParseInt(text).value_or(0));
    return numbers;
}

DateTime AsDate(const Json& text) {
    return DateTime::Parse(text.Text()).value_or(DateTime());
}

// The last of the values before the first whose requirement the VIP level does not meet.
int LastAllowed(const std::vector<int>& values, const std::vector<int>& requirements, int vipLevel,
                int otherwise) {
    // With values 10, 20, 30, requirements 0, 2, 5 and VIP level 3, the first unmet requirement is
    // at index 2, so the result is 20. If all are met, the search ends past the last one and the
    // last value wins. The index is used on both lists, so callers must pass equal lengths; two
    // empty lists give `otherwise`.
    const auto unmet = std::ranges::find_if(requirements, [&](int required) { return vipLevel < required; });
    return unmet == requirements.begin() ? otherwise : values[unmet - requirements.begin() - 1];
}

// "done" also holds the key "times", which is no number and therefore counts as 0 here.
int HighestReached(const Json& entry) {
    int highest = 0;
    for (const std::string& key : entry["done"].Keys())
        highest = std::max(highest, base::ParseInt(key).value_or(0));
    return highest;
}

}  // namespace

// A condition is reached as soon as its key exists, whatever the value; IsAward tests the value,
// where 1 means taken.
bool SystemActivity::IsDone(const std::string& id, const std::string& cond) {
    return EntryOf(id)["done"].Has(cond);
}

bool SystemActivity::IsAward(const std::string& id, const std::string& cond) {
    return EntryOf(id)["done"][cond].AsInt() == 1;
}

bool SystemActivity::IsJoined(const std::string& id) {
    return EntryOf(id)["join"].AsInt() == 1;
}

int SystemActivity::GetDoneTimes(const std::string& id) {
    return EntryOf(id)["done"]["times"].AsInt();
}

bool SystemActivity::CanShowInUI(const std::string& type, const std::string& id, const std::string& cond) {
    return type != "loginBack" || IsDone(id, cond);
}

// "validDays" counts from the day on which the account was made.
SystemActivity::Period SystemActivity::GetValidTime(const Json& row) {
    // "0-7" runs from the start of the creation day to seven days later. A cell that does not
    // split into two parts leaves the fixed start and end dates in force.
    const std::vector<std::string> days = base::Split(row["validDays"].Text(), '-');
    if (days.size() != 2) return {AsDate(row["start"]), AsDate(row["end"])};
    const DateTime created = AsDate(MyField("login.createDate")).Date();
    return {created.AddDays(base::ParseDouble(days[0]).value_or(0)),
            created.AddDays(base::ParseDouble(days[1]).value_or(0))};
}

bool SystemActivity::IsActive(const Json& row) {
    const Period period = GetValidTime(row);
    const DateTime now = ServerNow();
    return period.start < now && now < period.end;
}

bool SystemActivity::CanGetAward(const Json& row) {
    const std::string id = row["id"].AsString();
    for (const std::string& cond : Texts(row["conds"])) {
        // The first condition whose award is not yet taken decides alone. With 10 taken and 20
        // reached the answer is true; with 20 not reached it is false, and 30 is not looked at.
        if (!IsAward(id, cond)) return IsDone(id, cond);
    }
    return false;
}

bool SystemActivity::NeedNotify() {
    return std::ranges::any_of(Config().GetActiveActivityArr(/*onlyEnabled=*/true).Items(),
                               [](const Json& row) { return IsActive(row) && CanGetAward(row); });
}

SystemActivity::Progress SystemActivity::GetActivityUserData(const std::string& id, int vipLevel) {
    Progress progress;
    const Json row = RowOf(id);
    if (!row) return progress;
    const std::vector<int> conds = Numbers(row["conds"]);
    const std::vector<int> vipReqs = Numbers(row["vipReqForConds"]);
    const std::vector<std::string> awards = Texts(row["awards"]);
    // Lists of unequal length cannot be paired, so the maximum stays 0 and condGap below comes out
    // as 0 too.
    if (conds.size() == vipReqs.size()) progress.maxCondByVip = LastAllowed(conds, vipReqs, vipLevel, 0);

    size_t next = 0;
    if (const Json entry = EntryOf(id)) {
        progress.lastDoneCond = HighestReached(entry);
        // With conditions 10, 20, 30 and 20 as the highest reached, this gives index 2, so 30 is
        // next. Without an entry, next stays 0 and the first condition is the one to do.
        next = std::ranges::find(conds, progress.lastDoneCond) - conds.begin() + 1;
    }
    const bool hasNext = next < conds.size();
    if (hasNext) progress.toDoCond = conds[next];
    // Awards match conditions by position; when nothing is left to do, the last award's name stays
    // on show.
    if (!awards.empty())
        progress.awardDtName = hasNext && next < awards.size() ? awards[next] : awards.back();
    if (progress.toDoCond != 0) {
        // With conditions 10, 20, 30, 40, next 20 and a VIP maximum of 30, the gap is 2.
        progress.condGap = static_cast<int>(std::ranges::count_if(
            conds, [&](int cond) { return progress.toDoCond <= cond && cond <= progress.maxCondByVip; }));
    }
    return progress;
}

int SystemActivity::GetJoinCost(const std::string& id) {
    const Json row = RowOf(id);
    if (!row) return 0;
    // One cost per join, indexed by the joins already made: with "0#50#100" the first is free and
    // the second costs 50.
    const std::vector<std::string> costs = base::Split(row["joinCost"].Text(), '#');
    const int joins = GetDoneTimes(id);
    if (joins >= 0 && joins < std::ssize(costs)) return base::ParseInt(costs[joins]).value_or(0);
    DebugManager::LogError(
        base::Format("get activity cost error for next done time : {0}, activityId: {1}", joins, id));
    return 0;
}

int SystemActivity::GetMaxTimes(const std::string& id) {
    const Json row = RowOf(id);
    if (!row) return 1;
    const std::vector<int> times = Numbers(row["times"]);
    const std::vector<int> vipReqs = Numbers(row["vipReqForTimes"]);
    // No list means no limit.
    if (times.empty()) return std::numeric_limits<int>::max();
    if (vipReqs.empty()) return 1;
    if (times.size() == 1) return times.front();
    if (times.size() != vipReqs.size()) {
        DebugManager::LogError("times.Length != vipReqForTimes.Length");
        return 0;
    }
    // Limits 1, 2, 3 with requirements 0, 3, 6 allow 2 times at VIP level 4; below the first
    // requirement it is 1.
    return LastAllowed(times, vipReqs, GameManager::VipSys().GetVipLevel(), 1);
}

void SystemActivity::ReqActivityJoin(const std::string& id) {
    Server().ReqActivityJoin(id);
}

void SystemActivity::ReqActivityAward(const std::string& id, const std::string& val) {
    Server().ReqActivityAward(id, val);
}

void SystemActivity::ReqActivityRebate(const std::string& id) {
    Server().ReqActivityRebate(id);
}

void SystemActivity::ReqJoinCount(const std::string& id, Callback<> callback) {
    callback_ = std::move(callback);
    Server().ReqActivityJoinCount(id);
}

void SystemActivity::ReqRefresh() {
    Server().ReqActivityRefresh();
}

void SystemActivity::OnResActivityJoin(const Json& reply) {
    // The reply goes into the player data before the broadcast, so listeners that query the
    // activity see its new state.
    Me().UserDataUpdate(reply);
    Messenger::Broadcast(Messenger::eEvent::activityJoinCountChanged);
}

void SystemActivity::OnResActivityAward(const Json& reply) {
    Me().UserDataUpdate(reply);
    Messenger::Broadcast(Messenger::eEvent::updateActUI);
}

void SystemActivity::OnResJoinCount(const Json& reply) {
    Me().UserDataUpdate(reply);
    activityJoinCountDict_[reply["__key__"].AsString()] = reply["data"].AsInt();
    // Runs last, so the callback can already read the new number through GetJoinCount.
    callback_();
}

void SystemActivity::OnResActivityRefresh(const Json& reply) {
    Me().UserDataUpdate(reply);
}

}  // namespace Tavrin
