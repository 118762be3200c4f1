#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

struct AvatarInstInfo;

// A row of "Spawner": one unit that a wave or a level places, with its side and timing.
class SpawnerInfo : public DataInfo {
public:
    static DataMgr<SpawnerInfo>& datas() { return DataMgr<SpawnerInfo>::Shared("Spawner"); }
    static DataStrIndex<SpawnerInfo>& byName() { return DataStrIndex<SpawnerInfo>::Shared("Spawner"); }

    // The unit's descriptor, built once. Empty, after an error, when the unit has no row.
    const std::vector<std::shared_ptr<AvatarInstInfo>>& avatars() const;
    std::shared_ptr<AvatarInstInfo> RandomAvatarInst() const;

    const std::string& faction() const { return getStrVal("faction"); }
    bool isBoss() const { return getFlagVal("boss"); }
    bool mustSpawn() const { return getFlagVal("mustSpawn"); }
    int score() const { return getIntVal("score"); }
    int numPerTime() const { return getIntVal("numPerTime"); }
    int spawnerType() const { return getIntVal("type"); }
    int spawnTimes() const { return getIntVal("times"); }
    float delayTime() const { return getFloatVal("delayTime"); }
    float radius() const { return getFloatVal("radius"); }
    float durTime() const { return getFloatVal("durTime"); }

private:
    std::shared_ptr<AvatarInstInfo> DescribeAvatar() const;
};

}  // namespace Tavrin
