#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Totems hold spirits, and give a reward when they have run for their number of hours.
class SystemTotem : public SystemBase {
public:
    // `totem` is an entry of the player's "totem" object. Nothing unless it runs and has a row.
    static std::optional<base::DateTime> RewardTime(const base::Json& totem, const std::string& totemId);
    static bool CheckCanReward(const base::Json& totem, const std::string& totemId);
    static bool CanTotemGetReward();

    void ReqSetTotemSpirit(Asker owner, Answer callback, const std::string& totemId,
                           const std::string& slotId, const std::string& spiritId);
    void ReqGetTotemReward(Asker owner, Answer callback, const std::string& totemId);
    void OnReqSetTotemSpirit(const base::Json& reply);
    void OnReqGetTotemReward(const base::Json& reply);

private:
    WeakCallback<> onReqTotemSpiritEvent_;
    WeakCallback<> onReqGetRewardEvent_;
};

}  // namespace Tavrin
