#pragma once

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "CombatCoef": the constants of the damage and life-steal rules for units of one level.
class CombatCoefInfo : public DataInfo {
public:
    static DataMgr<CombatCoefInfo>& datas() { return DataMgr<CombatCoefInfo>::Shared("CombatCoef"); }
    static DataIntIndex<CombatCoefInfo>& byLevel() {
        return DataIntIndex<CombatCoefInfo>::Shared("CombatCoef", "level");
    }

    int level() const { return getIntVal("level"); }
    float rstW() const { return getFloatVal("rstW"); }
    float rstF() const { return getFloatVal("rstF"); }
    float rhW() const { return getFloatVal("rhW"); }
    float rhF() const { return getFloatVal("rhF"); }
    float cri() const { return getFloatVal("cri"); }
    float sbW() const { return getFloatVal("sbW"); }
    float sbF() const { return getFloatVal("sbF"); }
    float hit() const { return getFloatVal("hit"); }
};

// The base coefficient of the five-element rule.
class FECoefInfo : public DataInfo {
public:
    static float GetFECoef() { return 0; }
};

}  // namespace Tavrin
