#pragma once

#include <memory>
#include <string>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Signin": the reward for one day of the month.
class SigninInfo : public DataInfo {
public:
    static DataMgr<SigninInfo>& datas() { return DataMgr<SigninInfo>::Shared("Signin"); }
    static DataStrIndex<SigninInfo>& dataByDay() { return DataStrIndex<SigninInfo>::Shared("Signin"); }
    // Null for a day outside 1 to 31 or without a row.
    static std::shared_ptr<SigninInfo> getSigninItem(int day);

    const std::string& item() const { return getStrVal("itemName"); }
    int count() const { return getIntVal("count"); }
};

}  // namespace Tavrin
