#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/unit/AvatarInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// An enemy unit or a building of "Monster".
class MonsterInfo : public AvatarInfo {
public:
    static DataMgr<MonsterInfo>& datas() { return DataMgr<MonsterInfo>::Shared("Monster"); }
    static DataStrIndex<MonsterInfo>& datasByName() { return DataStrIndex<MonsterInfo>::Shared("Monster"); }

    // The skills of the columns "skills1" up to that quality, repeats included.
    std::vector<std::string> getSkills(int quality) const;
    // The same skills, each with the level that it has on a monster of that many stars.
    std::vector<std::pair<std::string, int>> getLevelledSkills(int quality, int star) const;
};

}  // namespace Tavrin
