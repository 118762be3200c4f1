#pragma once

#include "battle/units/BattleEnums.h"
#include "data/records/spawn/SpawnerInstInfo.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarBase;

// Brings out the units of one "Spawner" row at one point of a lane, in batches. The next batch comes after a
// time, or once the last is dead. The spawner has finished when its last batch is dead.
class SpawnerBehaviour : public engine::Behaviour {
public:
    void SetData(SpawnerInstInfo ii, int nWaveIndex, bool mustKill);
    // Starts from the first batch, or stops.
    void SetActive(bool active);
    // Disabling stops the spawner for good.
    void setEnable(bool enabled);
    void Reset();

    // One of its units has died.
    void OnAvatarDead();

    bool Active() const { return isActive_; }
    bool MustKill() const { return bMustKill_; }
    int WaveIndex() const { return waveIndex_; }
    eFiveElement FiveElement() const { return fiveElement_; }
    const SpawnerInstInfo& spawnerInstData() const { return instData_; }
    // Null, and -1, before SetData.
    const std::shared_ptr<SpawnerInfo>& spawnerData() const { return instData_.info; }
    int wayId() const { return spawnerData() ? instData_.wayId : -1; }
    int WillTotalSpawnCount() const;
    // True when no more units may come.
    bool checkSpawnEnd() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnWaveStart(int nWave, bool bIsBoss);
    void OnWayEndabled(int wayId, bool enabled);

    engine::Routine SpawnAvatar(float waitSeconds);
    // False, after an error, when the row names no unit.
    bool BringOutUnit();
    void OnUnitSpawned(AvatarBase* unit);
    void CheckBatchDead();
    void ReportEnd();

    SpawnerInstInfo instData_;
    int waveIndex_ = 0;
    eFiveElement fiveElement_ = eFiveElement::none;
    bool bMustKill_ = true;
    bool isActive_ = false;
    bool isEnable_ = true;
    // From a batch's first unit until it has been counted in `spawnedTimes_`.
    bool midBatch_ = false;
    int deadNum_ = 0;
    int spawnedTimes_ = 0;
    int spawnedAvatarNum_ = 0;
};

}  // namespace Tavrin
