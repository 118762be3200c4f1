#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "battle/units/BattleEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class SpawnerWaveDataTavrin;
class TavrinSpawnerBehaviour;

// Starts a level's scripted waves, each after its delay, and its budget spawner. All of them live on the
// object "LDNode", from the loading of the map to the end of the level.
class SpawnerMgrTavrinBehaviour : public engine::Behaviour {
public:
    using Waves = base::OrderedMap<int, std::shared_ptr<SpawnerWaveDataTavrin>>;

    // Makes "LDNode" for the current level.
    static void OnEnterLevel();
    static void DestroyRoot();
    static engine::Ref<TavrinSpawnerBehaviour> tavrinSpawner();

    void SetData(const std::string& sLevelName);
    // Stops all spawning; after a win it also clears the field.
    void LevelEnd(bool Result);

    // That of the first wave.
    eFiveElement GetFiveElement() const;
    // The number of waves. One with a higher number than this never starts.
    int MaxWaveIndex() const { return nMaxWaveIndex_; }
    bool IsActive() const { return isActive_; }
    bool IsEnd() const { return bEnd_; }
    const Waves& WaveInfoDict() const { return waves_; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnLevelEnd(int res);
    engine::Routine CheckWaves();
    // False once no wave was left waiting.
    bool StartDueWaves(int seconds);

    Waves waves_;
    int nMaxWaveIndex_ = 0;
    bool isActive_ = false;
    bool bEnd_ = false;
};

}  // namespace Tavrin
