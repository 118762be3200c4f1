/*
 * Gives access to the rows that choose an AI, as a whole table or grouped by their "instanceType"
 * cell. That column has no accessor of its own, since it serves as the key of the groups.
 */
#pragma once

#include <string>

#include "data/store/DataGroup.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "PVEAISelect": the AI to use in one kind of fight.
class PVEAIInfo : public DataInfo {
public:
    static DataMgr<PVEAIInfo>& datas() { return DataMgr<PVEAIInfo>::Shared("PVEAISelect"); }
    static DataGroupStr<PVEAIInfo>& groups() { return DataGroupStr<PVEAIInfo>::Shared("instanceType"); }

    const std::string& heroType() const { return getStrVal("heroType"); }
    // The grade gap and tower floor are text too, so they cannot be compared as numbers directly.
    const std::string& gradeGap() const { return getStrVal("gradeGap"); }
    const std::string& towerFloor() const { return getStrVal("towerFloor"); }
    const std::string& guildTreasureType() const { return getStrVal("guildTreasureType"); }
    const std::string& aiName() const { return getStrVal("aiName"); }
    const std::string& commonAIName() const { return getStrVal("commonAIName"); }
};

}  // namespace Tavrin
