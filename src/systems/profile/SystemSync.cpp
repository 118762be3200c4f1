/*
 * Compares the player's profile and spirit powers with what was last seen. LoginSync, the
 * background routine and other systems enter through CheckToSyncUserData, which hands the spirit
 * bag to CheckToSyncWith. Profile changes are collected in NeedSyncData for GetSyncDataString,
 * while changed powers are sent to the server at once. prevData_ and spiritsPowerDict_ remember
 * the values between checks.
 */
#include "systems/profile/SystemSync.h"

#include "core/Callback.h"
#include "core/GameBehaviour.h"
#include "engine/Log.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"
#include "systems/growth/SystemSpirit.h"
#include "systems/social/SystemFriend.h"

namespace Tavrin {
namespace {

using namespace online;

constexpr float kSecondsBetweenChecks = 600;

// In real time, so that neither a pause nor the battle's speed moves it.
engine::Routine RunRegularly(Callback<> check) {
    // The wait comes before the check, so the first one runs 600 seconds after the start. The loop
    // ends when the callback no longer holds.
    while (check) {
        co_await engine::RealSeconds(kSecondsBetweenChecks);
        engine::Guard(check);
    }
}

}  // namespace

void SystemSync::StartBackgroundJob() {
    // The flag is set as it is read, so a second call starts no second routine.
    if (std::exchange(timerRunning_, true)) return;
    GameBehaviour::GetInstance().StartRoutine(RunRegularly({this, &SystemSync::CheckToSyncUserData}));
}

void SystemSync::LoginSync() {
    if (!std::exchange(bLoginSyncDone_, true)) CheckToSyncUserData();
}

void SystemSync::CheckToSyncUserData() {
    CheckToSyncWith(SystemSpirit::GetSpiritBag());
}

void SystemSync::CheckToSyncWith(const SpiritBag* bag) {
    if (!bag) return;
    // NeedSyncData describes the latest check alone. The first check makes all four fields
    // pending; if only the level then goes from 7 to 8, the next leaves just Level.
    NeedSyncData.clear();
    CheckFieldValue(SyncField::Level, std::to_string(Me().GetHeroLevel()));
    CheckFieldValue(SyncField::HeadIcon, Me().GetHeadIcon());
    CheckFieldValue(SyncField::NickName, Me().GetNickName());
    CheckFieldValue(SyncField::VipLevel, std::to_string(GameManager::VipSys().GetVipLevel()));
    SyncSpiritPowers(*bag);
}

// Reports only the powers that the server has not been sent yet.
void SystemSync::SyncSpiritPowers(const SpiritBag& bag) {
    // The new powers go into a copy, which replaces spiritsPowerDict_ only if the request reports
    // success. After a failure the old map stands, and the next check sends the same spirits
    // again.
    std::map<std::string, int> reported = spiritsPowerDict_;
    std::vector<std::string> ids;
    std::vector<std::string> powers;
    for (const std::shared_ptr<Spirit>& spirit : bag.GetSpiritList()) {
        // The exchange stores the new power and yields the old one. A spirit not yet in the map
        // reads as 0, so one with power 0 is not sent. A rise from 120 to 150 sends the id and
        // "id|150".
        if (std::exchange(reported[spirit->ObjId], spirit->BattlePoint) == spirit->BattlePoint) continue;
        ids.push_back(spirit->ObjId);
        powers.push_back(base::Format("{0}|{1}", spirit->ObjId, spirit->BattlePoint));
    }
    if (!ids.empty() && Server().ReqSyncUserData(base::Join(ids, "#"), base::Join(powers, "#")))
        spiritsPowerDict_ = std::move(reported);
}

void SystemSync::CheckFieldValue(SyncField field, const std::string& value) {
    const auto [seen, isNew] = prevData_.try_emplace(field);
    // isNew makes a field pending on first sight even if its value is empty, which would equal the
    // fresh entry.
    if (isNew || seen->second != value) NeedSyncData[field] = seen->second = value;
}

std::string SystemSync::GetSyncDataString() const {
    Json pending = Json::Object();
    for (const auto& [field, value] : NeedSyncData) pending.Set(base::EnumName(field), value);
    return pending.ToString();
}

void SystemSync::OnResSyncUserData(const Json& reply) {
    Me().UserDataUpdate(reply);
}

void SystemSync::OnSyncMessage(const Json& push) {
    const std::string type = Embedded(push)["type"].AsString();
    if (type == "friendApprove") GameManager::FriendSys().newApproveNotify = true;
    if (type == "friendNew") GameManager::FriendSys().newFriendNotify = true;
}

}  // namespace Tavrin
