#pragma once

#include <map>
#include <string>

#include "base/OrderedMap.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class DropTable;

// The player's VIP level, the privileges that come with it, and the member cards.
class SystemVip : public SystemBase {
public:
    struct VipData {
        int level = 0;
        // The experience at which the level starts.
        int vipExp = 0;
        std::string privilegeText;
        std::shared_ptr<DropTable> bonus;
        int buyEnergyLimit = 0;
        int goldFingerLimit = 0;
        int oldBonusPrice = 0;
        int newBonusPrice = 0;
        base::OrderedMap<int, int> chapterPlayTimes;
        int storyLevelResetTimes = 0;
        int moonLevelResetTimes = 0;
        int moonLevelResetCDTimes = 0;
        int resetGuildManorCDTimes = 0;
        float towerAwardTimes = 1;
        int divineFreeTimes = 0;
        std::string bonusTexture;
    };

    // By level, from 0 without gaps. Read at the first call; throws while the table is missing.
    const std::map<int, VipData>& VipDataList();
    const VipData* GetVipData(int level);
    // 0 without a record from the server.
    int GetVipLevel();
    int MaxVipLevel();

    // The privileges of the current level. A chapter without a limit gives -1.
    int GetChapterPlayTimes(int chapter) { return Privileges().chapterPlayTimes.ValueOr(chapter, -1); }
    int GetStoryLevelResetTimes() { return Privileges().storyLevelResetTimes; }
    int GetMoonLevelResetTimes() { return Privileges().moonLevelResetTimes; }
    int GetMoonLevelResetCDTimes() { return Privileges().moonLevelResetCDTimes; }
    int GetResetGuildManorCDTimes() { return Privileges().resetGuildManorCDTimes; }
    float GetTowerAwardTimes() { return Privileges().towerAwardTimes; }
    int GetDivineFreeTimes() { return Privileges().divineFreeTimes; }
    int GetEnergyBuyLimit() { return Privileges().buyEnergyLimit; }
    int GetGoldFingerLimit() { return Privileges().goldFingerLimit; }

    // The way to the next level. At the highest they give 1, 0 and that level's own experience.
    float GetLevelPercent();
    int GetRequireRealMoney();
    int GetNextVipLevelExp();

    static bool ReceivedVipGift(int level);
    void ReqGetVipBonus(Asker owner, Answer callback, int level);
    void OnReqGetVipBonus(const base::Json& reply);

    // 0 on the day of expiry; -1 after it, or without such a card.
    static int LeftDaysForMemberCardFor30Days();
    static bool HasUnlimitedMemberCard();

private:
    const VipData& Privileges();
    const VipData* NextLevel() { return GetVipData(GetVipLevel() + 1); }

    std::map<int, VipData> vipDataList_;
    // For a level that has no row.
    VipData noPrivileges_;
    WeakCallback<> onGetBonusEvent_;
};

}  // namespace Tavrin
