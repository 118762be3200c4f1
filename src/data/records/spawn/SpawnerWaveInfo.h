#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/store/DataGroup.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "SpawnerWave": one wave of a level.
class SpawnerWaveInfo : public DataInfo {
public:
    struct Placement {
        friend bool operator==(const Placement&, const Placement&) = default;

        int lane = 0;
        float position = 0;
    };

    // By spawner name, in the order first met.
    using Placements = base::OrderedMap<std::string, std::vector<Placement>>;
    // By wave number; the first row of a number wins.
    using Waves = base::OrderedMap<int, std::shared_ptr<SpawnerWaveInfo>>;

    static DataMgr<SpawnerWaveInfo>& datas() { return DataMgr<SpawnerWaveInfo>::Shared("SpawnerWave"); }
    static DataGroupStr<SpawnerWaveInfo>& byLevel() { return DataGroupStr<SpawnerWaveInfo>::Shared("level"); }
    static Waves GetSpawnerWaveInfo(std::string_view levelName);
    static std::shared_ptr<SpawnerWaveInfo> GetSpawnerWaveInfo(std::string_view levelName, int waveIndex);
    static bool hasBoss(std::string_view levelName);

    const std::string& level() const { return getStrVal("level"); }
    int wave() const { return getIntVal("wave"); }
    int times() const { return getIntVal("times"); }
    int spawnCount() const { return getIntVal("spawnCount"); }
    int recoverMp() const { return getIntVal("mp"); }
    // Whole seconds.
    float delay() const { return static_cast<float>(getIntVal("wavedelay")); }
    float durTime() const { return static_cast<float>(getIntVal("durTime")); }

    // From entries name|position|lane joined by "#". Lane 0 becomes 1 or 2 at random, once for this view.
    const Placements& spawners() const;
    bool boss() const;
};

}  // namespace Tavrin
