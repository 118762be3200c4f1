#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

struct AvatarInstInfo;

// A row of "TavrinSpawner": the enemy side of a lane battle, with its units, strength and energy.
class TavrinSpawnerInfo : public DataInfo {
public:
    static DataMgr<TavrinSpawnerInfo>& datas() { return DataMgr<TavrinSpawnerInfo>::Shared("TavrinSpawner"); }
    static std::shared_ptr<TavrinSpawnerInfo> getInfoByLevelName(std::string_view levelName);
    // The rows "<levelName>_1" to "<levelName>_98" that exist, by their number.
    static base::OrderedMap<int, std::shared_ptr<TavrinSpawnerInfo>> getInfoByEndlessLevelName(
        std::string_view levelName);

    // A new descriptor of that monster. A strength a~b gives b with `maxPower`, and otherwise a random number
    // from a to below b. Null for an empty name and, after an error, for an unknown one.
    std::shared_ptr<AvatarInstInfo> getAvatarInstInfo(int wayId, const std::string& name,
                                                      bool maxPower) const;

    const std::string& monsters() const { return getStrVal("monsters"); }
    const std::string& heros() const { return getStrVal("heros"); }
    const std::string& star() const { return getStrVal("star"); }
    const std::string& level() const { return getStrVal("level"); }
    const std::string& quality() const { return getStrVal("quality"); }
    const std::string& ai() const { return getStrVal("ai"); }
    const std::string& groupSet() const { return getStrVal("groupSet"); }
    float fei() const { return getFloatVal("fei"); }
    float feiDelta() const { return getFloatVal("feiDelta"); }
    float feiDeltaAdd() const { return getFloatVal("feiDeltaAdd"); }
    // The group names of the row's group set; empty, after an error, when there is no such set.
    std::string groups() const;

    // How often, in per cent, enemies come on one, two and three lanes.
    int oneWayRate() const { return Percent("1wayRate"); }
    int twoWayRate() const { return Percent("2wayRate"); }
    int threeWayRate() const { return Percent("3wayRate"); }

private:
    int Percent(Field field) const;
};

}  // namespace Tavrin
