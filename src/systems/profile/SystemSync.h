#pragma once

#include <map>
#include <string>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class SpiritBag;

// Notices changes of the player's public profile, reports the powers of spirits to the server, and takes the
// server's notices about friends.
class SystemSync : public SystemBase {
public:
    // The sync data knows them by their names.
    BASE_NESTED_ENUM(SyncField, Level, HeadIcon, NickName, VipLevel, MoonSkillId, MoonSpirit, MoonSpiritPower,
                     SpiritPower);

    // From now on the check runs every ten minutes, on the main thread.
    void StartBackgroundJob();
    // Only the first call acts.
    void LoginSync();
    // With the player's spirit bag, which this build never has.
    void CheckToSyncUserData();
    // Makes the profile fields pending that changed, and reports the spirits whose power the server has not
    // been sent. Does nothing without a bag.
    void CheckToSyncWith(const SpiritBag* bag);

    // Makes the field pending unless it had this value when last seen.
    void CheckFieldValue(SyncField field, const std::string& value);
    // The pending fields, as a JSON object.
    std::string GetSyncDataString() const;

    void OnResSyncUserData(const base::Json& reply);
    void OnSyncMessage(const base::Json& push);

    base::OrderedMap<SyncField, std::string> NeedSyncData;

private:
    void SyncSpiritPowers(const SpiritBag& bag);

    bool timerRunning_ = false;
    bool bLoginSyncDone_ = false;
    std::map<std::string, int> spiritsPowerDict_;
    std::map<SyncField, std::string> prevData_;
};

}  // namespace Tavrin
