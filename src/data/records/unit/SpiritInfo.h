#pragma once

#include <string>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Spirit": how a unit moves in that spirit form.
class SpiritInfo : public DataInfo {
public:
    static DataMgr<SpiritInfo>& datas() { return DataMgr<SpiritInfo>::Shared("Spirit"); }
    static DataStrIndex<SpiritInfo>& byName() { return DataStrIndex<SpiritInfo>::Shared("Spirit"); }

    const std::string& agentData() const { return getStrVal("agentData"); }
};

}  // namespace Tavrin
