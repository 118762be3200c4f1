/*
 * Works out when a totem's reward is due and carries totem requests to the server. RewardTime
 * feeds CheckCanReward, which in turn feeds CanTotemGetReward. A request stores the asker's
 * callback before it goes out; the matching OnReq method later takes the reply, updates the
 * player's totem data and fires the stored callbacks with whether the reply's code was ok.
 */
#include "systems/growth/SystemTotem.h"

#include <algorithm>

#include "core/util/CoreTools.h"
#include "systems/Online.h"

namespace Tavrin {

using namespace online;

std::optional<DateTime> SystemTotem::RewardTime(const Json& totem, const std::string& totemId) {
    if (totemId.empty() || AsUInt64(totem["acttime"]) == 0) return std::nullopt;
    const Json row = Config().GetTotemData(totemId);
    if (!row) return std::nullopt;
    // The row gives hours and acttime is the start, so a rewardtime of 1.5 falls due 5400 seconds
    // after it.
    return AsTime(totem["acttime"]).AddSeconds(row["rewardtime"].AsFloat() * CoreTools::HOUR);
}

bool SystemTotem::CheckCanReward(const Json& totem, const std::string& totemId) {
    const std::optional<DateTime> due = RewardTime(totem, totemId);
    // The due moment itself counts, and a totem without a due time cannot be rewarded.
    return due && ServerNow() >= *due;
}

bool SystemTotem::CanTotemGetReward() {
    return std::ranges::any_of(Me().GetTotemData().Members(), [](const Json::Member& totem) {
        return CheckCanReward(totem.second, totem.first);
    });
}

void SystemTotem::ReqSetTotemSpirit(Asker owner, Answer callback, const std::string& totemId,
                                    const std::string& slotId, const std::string& spiritId) {
    onReqTotemSpiritEvent_.Add(owner, std::move(callback));
    Server().ReqSetTotemSpirit(totemId, slotId, spiritId);
}

void SystemTotem::ReqGetTotemReward(Asker owner, Answer callback, const std::string& totemId) {
    onReqGetRewardEvent_.Add(owner, std::move(callback));
    Server().ReqGetTotemReward(totemId);
}

void SystemTotem::OnReqSetTotemSpirit(const Json& reply) {
    // The data changes before the answer goes out, so the asker already reads the new spirits.
    Me().UpdateUserTotemData(reply);
    onReqTotemSpiritEvent_.Fire({CodeOf(reply) == kCodeOk});
}

// The asker hears first, while the totem still shows what was earned.
void SystemTotem::OnReqGetTotemReward(const Json& reply) {
    onReqGetRewardEvent_.Fire({CodeOf(reply) == kCodeOk});
    Me().UpdateUserTotemData(reply);
}

}  // namespace Tavrin
