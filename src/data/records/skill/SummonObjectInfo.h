#pragma once

#include <string>

#include "data/records/skill/TargetSelectRuleInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "SummonObject": a projectile, or a volley of them, with its own target rules.
class SummonObjectInfo : public TargetSelectRuleInfo {
public:
    static DataMgr<SummonObjectInfo>& datas() { return DataMgr<SummonObjectInfo>::Shared("SummonObject"); }
    static DataStrIndex<SummonObjectInfo>& byName() {
        return DataStrIndex<SummonObjectInfo>::Shared("SummonObject");
    }

    const std::string& prefab() const { return getStrVal("prefab"); }
    // count|base angle|gap time|offset, and optionally |animation event.
    const std::string& parameter() const { return getStrVal("parameter"); }
};

}  // namespace Tavrin
