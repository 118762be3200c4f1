/*
 * Gives typed access to the rows of the AI table, either through the whole table or by a row's
 * name. Each accessor reads its cell by column name, so the strings here must match the table's
 * headings.
 */
#pragma once

#include <string>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "AI": one behaviour that a unit can run, and when it starts.
class AIInfo : public DataInfo {
public:
    static DataMgr<AIInfo>& datas() { return DataMgr<AIInfo>::Shared("AI"); }
    static DataStrIndex<AIInfo>& datasByName() { return DataStrIndex<AIInfo>::Shared("AI"); }

    // The conditions and the state data come as the cell's text; nothing here splits or checks
    // them.
    const std::string& aiType() const { return getStrVal("type"); }
    const std::string& conds() const { return getStrVal("conds"); }
    const std::string& stateData() const { return getStrVal("stateData"); }
    bool isDefault() const { return getFlagVal("isDefault"); }
    bool skillCDCooling() const { return getFlagVal("skillCDCooling"); }
    int prior() const { return getIntVal("prior"); }
    float condsWaitCheckTime() const { return getFloatVal("condsWaitCheckTime"); }
    float actionsWaitCheckTime() const { return getFloatVal("actionsWaitCheckTime"); }
    float updateWaitTime() const { return getFloatVal("updateWaitTime"); }
};

}  // namespace Tavrin
