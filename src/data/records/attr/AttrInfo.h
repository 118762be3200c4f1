#pragma once

#include <string>

#include "data/records/attr/AttrEnums.h"
#include "data/store/DataInfo.h"

namespace Tavrin {

// A row of attribute formulas: t, w, z and m in terms of "level" and "star", and the combat attributes in
// terms of those four.
class AttrInfo : public DataInfo {
public:
    // A cell that holds a formula reads as 0 here.
    int t() const { return getIntVal("t"); }
    int w() const { return getIntVal("w"); }
    int z() const { return getIntVal("z"); }
    int m() const { return getIntVal("m"); }
    int power() const { return getIntVal("power"); }

    // The formula, ready for Expression::EvaluatePrepared.
    const std::string& getAttrBasicFunc(EAttrBasicType type) const;
    const std::string& getAttrFunc(EAttrType type) const;
};

}  // namespace Tavrin
