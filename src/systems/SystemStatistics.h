#pragma once

#include <map>
#include <string>
#include <vector>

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

// Statistics of the online game.
// TODO: only what its callers need so far is here.
class SystemStatistics : public SystemBase {
public:
    // Adds to the entry of the same source, or begins one.
    void AddBattleStatistics(StatisticsType type, StatisticsData entry);
    void RegistrationStat(const std::string& openId, eLoginPlatform platform) {}  // TODO: record it
    void ClearCopyStatistics() { copyStatistics.clear(); }

    std::map<StatisticsType, std::vector<StatisticsData>> copyStatistics;
};

}  // namespace Tavrin
