#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Group": the jobs of up to five enemies that come together.
class GroupInfo : public DataInfo {
public:
    static DataMgr<GroupInfo>& datas() { return DataMgr<GroupInfo>::Shared("Group"); }
    static DataStrIndex<GroupInfo>& byName() { return DataStrIndex<GroupInfo>::Shared("Group"); }

    const std::string& type() const { return getStrVal("type"); }
    // In column order, with repeats and without empty cells.
    std::vector<std::string> jobs() const;
    base::OrderedMap<std::string, int> jobsCount() const;
};

// A row of "GroupSet": the groups from which a spawner picks.
class GroupSetInfo : public DataInfo {
public:
    static DataMgr<GroupSetInfo>& datas() { return DataMgr<GroupSetInfo>::Shared("GroupSet"); }
    static DataStrIndex<GroupSetInfo>& byName() { return DataStrIndex<GroupSetInfo>::Shared("GroupSet"); }

    // Group names joined by "#".
    const std::string& groups() const { return getStrVal("groups"); }
};

}  // namespace Tavrin
