#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

// One way to win an item. The level's fields are filled only for a source that is a known level.
struct ItemGainInfo {
    // The first few distinct words of a row's "getModeValue": level ids or shop names.
    static std::vector<std::string> SourcesOf(const base::Json& row);
    static ItemGainInfo InLevel(const std::string& mode, int levelId);

    std::string GainMode;
    int LevelId = 0;
    int Section = 0;
    // The chapter's name, or a shop's.
    std::string ChapLocName;
    int Chapter = 0;
    std::string LevelName;
    std::string LevelLocName;
    int BattlePoint = 0;
    bool CanPlay = false;
    int SucceedCostEnergy = 0;
    int Diff = 0;
};

}  // namespace Tavrin
