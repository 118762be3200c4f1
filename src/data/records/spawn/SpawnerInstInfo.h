#pragma once

#include <memory>

namespace Tavrin {

class SpawnerInfo;
class SpawnerWaveDataTavrin;

// A spawner placed in a running wave.
struct SpawnerInstInfo {
    int wayId = 0;
    int xSlot = 0;
    std::shared_ptr<SpawnerInfo> info;
    std::weak_ptr<SpawnerWaveDataTavrin> waveData;
};

}  // namespace Tavrin
