#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "net/login/LoginPlatform.h"
#include "systems/SystemBase.h"

namespace Tavrin {

enum class StatisticsType { PlayerSkillDamage, SpiritDamage };

// The damage that one source has dealt in this battle.
struct StatisticsData {
    // The spirit's name; empty for the player's own skills.
    std::string IdOrName;
    float data = 0;
};

// Sums the damage of the player's skills and spirits over one battle, and builds the analytics records of the
// online game.
class SystemStatistics : public SystemBase {
public:
    // Adds to the entry of the same source, or begins one.
    void AddBattleStatistics(StatisticsType type, StatisticsData entry);
    void ClearCopyStatistics() { copyStatistics.clear(); }

    void AppOpenStat();
    void ExtraDownloadCompletionStat();
    void ServerIdStat(const std::string& openId, int serverId);
    void LoginStat(const std::string& openId, eLoginPlatform platform);
    void RegistrationStat(const std::string& openId, eLoginPlatform platform);
    void InviteFriendStat(const std::string& openId);
    void AddInGameFriendStat(const std::string& openId);

    std::map<StatisticsType, std::vector<StatisticsData>> copyStatistics;

protected:
    // The game has no analytics service, so the records end here.
    virtual void SendStatMessage(const std::string& /*event*/, const base::Json& /*record*/) {}
};

}  // namespace Tavrin
