#pragma once

#include <memory>
#include <string>

#include "data/records/level/LevelInfo.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "UnifyLevel": the enemy's strength and the reward at one stage of the unify mode.
class UnifyLevelInfo : public DataInfo {
public:
    static DataMgr<UnifyLevelInfo>& datas() { return DataMgr<UnifyLevelInfo>::Shared("UnifyLevel"); }
    // The first row of that stage, or null. The stages are gathered at the first call.
    static std::shared_ptr<UnifyLevelInfo> getInfo(LevelInfo::eDiff diff, int stage);

    LevelInfo::eDiff diff() const { return static_cast<LevelInfo::eDiff>(getIntVal("diff")); }
    int stage() const { return getIntVal("stage"); }
    // A number, or a range a~b.
    const std::string& star() const { return getStrVal("star"); }
    const std::string& level() const { return getStrVal("level"); }
    const std::string& quality() const { return getStrVal("quality"); }
    float fei() const { return getFloatVal("fei"); }
    float feiDelta() const { return getFloatVal("feiDelta"); }
    float feiDeltaAdd() const { return getFloatVal("feiDeltaAdd"); }
    const std::string& normalDrop() const { return getStrVal("normalDrop"); }
    int money() const { return getIntVal("money"); }
    int exp() const { return getIntVal("exp"); }
};

}  // namespace Tavrin
