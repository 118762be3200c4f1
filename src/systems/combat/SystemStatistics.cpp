/*
 * Keeps damage totals by source in copyStatistics and, separately, turns app and account events
 * into small Json records. Each record method hands its event name and record to SendStatMessage,
 * a virtual hook whose version in this class drops them, so a subclass has to override it to
 * receive them.
 */
#include "systems/combat/SystemStatistics.h"

#include <algorithm>

namespace Tavrin {
namespace {

using base::Json;

Json RecordOf(const std::string& openId, Json value = {}) {
    Json record = Json::Object({{"open id", openId}});
    // An empty value leaves the key out, so a login on an unnamed platform yields a record with
    // just the open id.
    if (value) record.Set("event_value_1", std::move(value));
    return record;
}

// Absent for a platform that the records do not name.
Json AccountLogin(eLoginPlatform platform) {
    if (platform == eLoginPlatform::platform_Drummel) return "drummel login";
    return platform == eLoginPlatform::platform_FaceBook ? Json("facebook login") : Json();
}

}  // namespace

void SystemStatistics::AddBattleStatistics(StatisticsType type, StatisticsData entry) {
    // Checked before the map is indexed, because operator[] would add an empty list for an unknown
    // type.
    if (type != StatisticsType::PlayerSkillDamage && type != StatisticsType::SpiritDamage) return;
    std::vector<StatisticsData>& sums = copyStatistics[type];
    // Hits of 30 and then 12 from one source leave a single entry of 42, and entries stay in the
    // order of their first hit.
    const auto sum = std::ranges::find(sums, entry.IdOrName, &StatisticsData::IdOrName);
    if (sum == sums.end()) {
        sums.push_back(std::move(entry));
    } else {
        sum->data += entry.data;
    }
}

void SystemStatistics::AppOpenStat() {
    SendStatMessage("app open", Json::Object());
}

void SystemStatistics::ExtraDownloadCompletionStat() {
    SendStatMessage("extra download completion", Json::Object({{"Extra download completion", "1"}}));
}

void SystemStatistics::ServerIdStat(const std::string& openId, int serverId) {
    SendStatMessage("server id", RecordOf(openId, serverId));
}

void SystemStatistics::LoginStat(const std::string& openId, eLoginPlatform platform) {
    // Guests are named here and not in AccountLogin, so a guest registration carries no
    // event_value_1.
    const bool guest = platform == eLoginPlatform::platform_Guest;
    SendStatMessage("login", RecordOf(openId, guest ? Json("guest login") : AccountLogin(platform)));
}

void SystemStatistics::RegistrationStat(const std::string& openId, eLoginPlatform platform) {
    SendStatMessage("registration", RecordOf(openId, AccountLogin(platform)));
}

void SystemStatistics::InviteFriendStat(const std::string& openId) {
    SendStatMessage("invite friend", RecordOf(openId));
}

void SystemStatistics::AddInGameFriendStat(const std::string& openId) {
    SendStatMessage("add in-game friend", RecordOf(openId));
}

}  // namespace Tavrin
