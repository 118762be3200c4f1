// What is sent to the game server about a level, and what it answers.
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "data/records/level/LevelEnums.h"

namespace Tavrin {

// How far the player has come in the running level.
struct LevelReqResult {
    void Reset() { *this = {}; }

    eInstanceLevelType levelType = eInstanceLevelType::invalid;
    float useSeconds = 0;
    bool bPass = false;
    int nWave = 0;
};

// The outcome of one play or one sweep. Each list of ids has a list of counts, index for index.
struct LevelResResult {
    float useSeconds = 0;
    int abuseTimes = 0;
    bool hpTask = false;
    bool killTask = false;
    int exp = 0;
    int money = 0;
    bool win = false;
    int levelID = 0;
    int stars = 0;
    bool showBlackStore = false;
    std::vector<int> DropItemIDs, DropItemNums;
    std::vector<int> DropSpiritIDs, DropSpiritNums;
    std::vector<int> DropSpiritMagicIDs, DropSpiritMagicNums;
    std::vector<int> DropRuneIDs, DropRuneNums;
};

// The extra members of a request to enter or leave a level.
struct JSONParam {
    void AddParam(const std::string& key, base::Json value) { paramDict[key] = std::move(value); }

    base::OrderedMap<std::string, base::Json> paramDict;
};

}  // namespace Tavrin
