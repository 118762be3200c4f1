#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "battle/ai/AIDataFiled.h"

namespace Tavrin {

class AIBase;
class AIInfo;
class AvatarBase;

// One entry condition of a behaviour: something that is measured, and what it is compared with.
struct AIConditionData {
    BASE_NESTED_ENUM(eAIConditionType, Start, NoCondition, EnemyFoundDist, CheckHatredEnemy, HPPercentLost,
                     SneeredEnemyCount, UsingSpirit, NoneEnergyLostPercent, KeEnergyLostPercent,
                     BeiKeEnergyLostPercent, End);

    // A condition with a gap can hold only at the check at which the gap runs out.
    bool CheckCondition(AIBase& ai);
    bool TimeToCheck();
    void Init() { delTime = 0; }

    eAIConditionType CondType = eAIConditionType::Start;
    std::string comparison;
    float number = 0;
    float CheckTimeGap = 0;
    float delTime = 0;
};

// Conditions that must all hold. An empty collection always does.
struct AIConditionDataCollection {
    std::vector<AIConditionData> dataList;
};

// What one behaviour takes from its row of the AI table. The row's cells are parsed once for all units.
//
//     conds       a=0_HPPercentLost>=30|a=2_EnemyFoundDist<=0#a=0_CheckHatredEnemy=1
//     stateData   WoodenTime|1.5,leaveAnim|bow
//
// "#" parts collections, of which one must hold, and "|" their conditions. A condition gives its gap in
// seconds before the "_". `EnemyFoundDist` compared with 0 is compared with the unit's view distance.
class AIData {
public:
    using AIDataFiled = Tavrin::AIDataFiled;

    // Whether the text names something that a condition can measure.
    static bool IsValidType(std::string_view text);

    void Load(std::shared_ptr<AIInfo> info, const AvatarBase& owner);
    void Clear();
    void InitConditionCollection();

    // A missing key gives 0 or the empty text; a value that is no number gives 0.
    float GetFloatData(std::string_view key) const;
    std::string GetStringData(std::string_view key) const;

    int prior = -1;
    // Whether skills start with their cooldown running.
    bool skillCDCooling = false;
    float condsWaitCheckTime = 0;
    float actionsWaitCheckTime = 0;
    float updateWaitTime = 0;
    std::vector<AIConditionDataCollection> dataCollectionList;

private:
    std::shared_ptr<AIInfo> aiInfo_;
};

}  // namespace Tavrin
