#pragma once

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "HeroLevelUp": the experience that a hero of one level needs to reach the next.
class HeroLevelUpInfo : public DataInfo {
public:
    static DataMgr<HeroLevelUpInfo>& datas() { return DataMgr<HeroLevelUpInfo>::Shared("HeroLevelUp"); }
    static DataIntIndex<HeroLevelUpInfo>& byLevel() {
        return DataIntIndex<HeroLevelUpInfo>::Shared("HeroLevelUp", "level");
    }
    // An amount that nobody reaches when the level has no row.
    static int getNeedExp(int level);

    int level() const { return getIntVal("level"); }
    int needExp() const { return getIntVal("needExp"); }
};

}  // namespace Tavrin
