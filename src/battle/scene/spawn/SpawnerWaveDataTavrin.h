#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleEnums.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class SpawnerBehaviour;
class SpawnerMgrTavrinBehaviour;
class SpawnerWaveInfo;
struct SpawnerInstInfo;

// One wave of a level. A run places the wave's spawners and is over when all of them have finished; the wave
// ends after its last run.
class SpawnerWaveDataTavrin : public std::enable_shared_from_this<SpawnerWaveDataTavrin> {
public:
    using Spawners = std::vector<engine::Ref<SpawnerBehaviour>>;

    SpawnerWaveDataTavrin(const std::string& levelName, int waveIdx);

    // Runs count from 1. The spawners of the first wait for ActiveSpawners.
    void Start(SpawnerMgrTavrinBehaviour* pMgr, int nTimeCounter);
    void ActiveSpawners(bool bActive);
    void OnSpawnerEnd(SpawnerBehaviour* p);
    void OnMustKillDead() { ++mustKillDeadCount_; }
    // Ends the run.
    void End();
    void ResetData();

    // Null, and -1, once the wave has ended.
    const std::shared_ptr<SpawnerWaveInfo>& Info() const { return info_; }
    int WaveIndex() const { return waveIndex_; }
    // Those of this run that have not finished.
    const Spawners& CurSpawners() const { return curSpawners_; }
    int MP() const;
    eFiveElement FiveElement() const { return fiveElement_; }
    void SetFiveElement(eFiveElement element) { fiveElement_ = element; }

    bool IsStart() const { return isStart_; }
    bool IsEnd() const { return isEnd_; }
    bool IsAtLastWave() const;
    bool IsAtLastSpawner() const { return curSpawners_.size() == 1; }
    bool IsAtLastMustKillSpawner() const { return totalMustKillCount_ - mustKillDeadCount_ == 1; }

private:
    std::vector<SpawnerInstInfo> Placements(bool mustSpawn);
    void PlaceSpawners(const std::vector<SpawnerInstInfo>& placements, const std::string& namePrefix);

    std::shared_ptr<SpawnerWaveInfo> info_;
    int waveIndex_;
    engine::Ref<SpawnerMgrTavrinBehaviour> mgr_;
    Spawners curSpawners_;
    eFiveElement fiveElement_ = eFiveElement::none;
    int spawnTimes_ = 0;
    int totalMustKillCount_ = 0;
    int mustKillDeadCount_ = 0;
    bool isStart_ = false;
    bool isEnd_ = false;
};

}  // namespace Tavrin
