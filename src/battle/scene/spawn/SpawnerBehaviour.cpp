/*
 * Brings out a row's units one at a time with random gaps, and tells the wave when they are dead.
 * SetData must come first; SetActive then clears the counts and starts the SpawnAvatar routine.
 * That routine and OnAvatarDead both lead to CheckBatchDead, which compares deaths with units
 * brought out and either reports the end, starts the next batch or leaves that to the running
 * routine. Closing the lane stops everything.
 */
#include "battle/scene/spawn/SpawnerBehaviour.h"

#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "battle/scene/spawn/SpawnerWaveDataTavrin.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using eEvent = Messenger::eEvent;

// Values of the row's "type", "times" and "durTime".
constexpr int kHoldsUpFirstPlayOnly = 1;
constexpr int kEndlessBatches = -1;
constexpr float kAfterDeaths = -1;

constexpr float kShortestGap = 0.5f;
constexpr float kLongestGap = 1.2f;

engine::Wait Gap() {
    return engine::Seconds(engine::Random::Range(kShortestGap, kLongestGap));
}

}  // namespace

void SpawnerBehaviour::OnWake() {
    Messenger::AddListener(eEvent::wavestart, this, &SpawnerBehaviour::OnWaveStart);
    Messenger::AddListener(eEvent::wayEnabled, this, &SpawnerBehaviour::OnWayEndabled);
}

void SpawnerBehaviour::OnDestroy() {
    SetActive(false);
    Messenger::RemoveListener(eEvent::wavestart, this, &SpawnerBehaviour::OnWaveStart);
    Messenger::RemoveListener(eEvent::wayEnabled, this, &SpawnerBehaviour::OnWayEndabled);
}

void SpawnerBehaviour::SetData(SpawnerInstInfo ii, int nWaveIndex, bool mustKill) {
    instData_ = std::move(ii);
    waveIndex_ = nWaveIndex;
    bMustKill_ = mustKill;
    if (!spawnerData()) return;

    const SystemLevel& level = GameManager::LevelSys();
    const bool isMonster = spawnerData()->faction() == base::EnumName(FactionInfo::eFaction::evil);
    Node().SetPosition(level.getWayPoint(wayId(), instData_.xSlot, 1, isMonster));
    // The wayEnabled event tells of changes, so the lane's present state has to be fetched here.
    setEnable(level.isWayEnabled(wayId()));
}

void SpawnerBehaviour::SetActive(bool active) {
    isActive_ = active;
    // Also stops a routine that is still running, so activating twice does not bring out units
    // twice over.
    Reset();
    if (active && spawnerData()) StartRoutine(SpawnAvatar(spawnerData()->delayTime()));
}

void SpawnerBehaviour::Reset() {
    deadNum_ = spawnedTimes_ = spawnedAvatarNum_ = 0;
    midBatch_ = false;
    StopAllRoutines();
}

void SpawnerBehaviour::OnWayEndabled(int wayId, bool enabled) {
    if (wayId == this->wayId()) setEnable(enabled);
}

void SpawnerBehaviour::setEnable(bool enabled) {
    isEnable_ = enabled;
    // Opening the lane again does not restart the spawner; isActive_ stays false until SetActive
    // is called.
    if (enabled) return;
    isActive_ = false;
    StopAllRoutines();
}

int SpawnerBehaviour::WillTotalSpawnCount() const {
    return spawnerData() ? spawnerData()->numPerTime() * spawnerData()->spawnTimes() : 0;
}

bool SpawnerBehaviour::checkSpawnEnd() const {
    return !spawnerData() || !GameManager::GetInstance().SpawnerMgr || !isActive_ || !isEnable_;
}

engine::Routine SpawnerBehaviour::SpawnAvatar(float waitSeconds) {
    co_await engine::Seconds(waitSeconds);
    if (checkSpawnEnd()) co_return;

    const SystemLevel& level = GameManager::LevelSys();
    // Held by its own pointer, so the row outlives the waits below even if SetData replaces
    // instData_ meanwhile.
    const std::shared_ptr<SpawnerInfo> row = spawnerData();
    // On a level already passed, such a row reports its end before its first unit, and its units
    // still come out afterwards.
    if (row->spawnerType() == kHoldsUpFirstPlayOnly && level.IsLevelPass(level.ReconnectLevelId())) {
        ReportEnd();
        co_await engine::NextFrame();
    }

    spawnedAvatarNum_ = 0;
    int unitsLeft = row->numPerTime();
    while (unitsLeft > 0) {
        while (level.IsPause()) co_await Gap();
        // The wave must not wait for units that cannot come.
        if (!BringOutUnit()) co_return ReportEnd();
        co_await Gap();

        // With 3 units per batch, 2 batches and a durTime of 5, three units come, five seconds
        // pass and three more come. Without a positive durTime the loop ends after one batch, and
        // CheckBatchDead starts the next if the row waits for deaths.
        if (--unitsLeft == 0) {
            ++spawnedTimes_;
            midBatch_ = false;
            // All the units may have died before the batch was complete, and no later death would
            // then trigger the check. It needs the batch counted and midBatch_ cleared beforehand.
            CheckBatchDead();
            if (row->durTime() > 0) {
                unitsLeft = row->numPerTime();
                co_await engine::Seconds(row->durTime());
            }
        }
        // Leaves without a report after the last batch: the end is reported by CheckBatchDead once
        // the units are dead. A negative number of batches never meets the first condition.
        if ((row->spawnTimes() > 0 && spawnedTimes_ >= row->spawnTimes()) || checkSpawnEnd()) co_return;
    }
}

bool SpawnerBehaviour::BringOutUnit() {
    const auto descriptor = spawnerData()->RandomAvatarInst();
    if (!descriptor) {
        DebugManager::LogError("no avatar info when spawner spawn avatar.");
        return false;
    }
    // A copy, because the lane and element set below belong to this one unit and not to the row's
    // descriptor.
    AvatarInstInfo unit = descriptor->Clone();
    unit.wayId = wayId();
    unit.fiveElement = fiveElement_;
    const auto row =
        AvatarInfo::GetInfo(unit.name, unit.tab == "hero" ? eAvatarType::hero : eAvatarType::monster);
    if (!row) {
        DebugManager::LogError("avatar info not found:" + unit.name);
        return false;
    }

    const SystemLevel& level = GameManager::LevelSys();
    engine::Vec3 position(Node().Position().x, level.GetRandomYZ(wayId()));
    // Buildings stand on the way point itself, not at a random height within the lane.
    if (row->eType() == eAvatarType::building) position.y = level.getWayPoint(wayId(), instData_.xSlot, 1).y;

    // Set and counted before the spawn call, so a death between two units cannot make the batch
    // look finished.
    midBatch_ = true;
    ++spawnedAvatarNum_;
    AvatarManager::GetInstance().SpawnAvatar({this, &SpawnerBehaviour::OnUnitSpawned}, position, row, unit);
    return true;
}

void SpawnerBehaviour::OnUnitSpawned(AvatarBase* unit) {
    if (unit) unit->SetSpawner(this);
}

void SpawnerBehaviour::OnAvatarDead() {
    if (!GameManager::GetInstance().SpawnerMgr || !spawnerData()) return;
    ++deadNum_;
    CheckBatchDead();
}

// A batch is dead only when it has been wholly brought out, so both a death and its completion check this.
void SpawnerBehaviour::CheckBatchDead() {
    // If two of three units are out and both are dead, the counts are equal at 2, but midBatch_
    // holds the check back until the third has come.
    if (midBatch_ || deadNum_ < spawnedAvatarNum_) return;
    // Told for each batch found dead, whereas ReportEnd below waits for the last one.
    if (const auto wave = instData_.waveData.lock(); wave && bMustKill_) wave->OnMustKillDead();

    const int batches = spawnerData()->spawnTimes();
    if (batches != kEndlessBatches && spawnedTimes_ >= batches) return ReportEnd();
    // Batches on a timer are brought out by the routine that is still running, so starting another
    // here would double them.
    if (spawnerData()->durTime() != kAfterDeaths) return;
    // spawnedTimes_ is kept, as it counts towards the row's number of batches. The row's delay
    // applies to the first batch, hence the 0 below.
    deadNum_ = spawnedAvatarNum_ = 0;
    StartRoutine(SpawnAvatar(0));
}

void SpawnerBehaviour::ReportEnd() {
    // The wave is held weakly; if it is gone, there is nobody to tell.
    if (const auto wave = instData_.waveData.lock()) wave->OnSpawnerEnd(this);
}

void SpawnerBehaviour::OnWaveStart(int /*nWave*/, bool /*bIsBoss*/) {
    const auto& manager = GameManager::GetInstance().SpawnerMgr;
    if (!manager || fiveElement_ == manager->GetFiveElement()) return;
    // Stored even when no unit is alive, since BringOutUnit gives this element to the units still
    // to come.
    fiveElement_ = manager->GetFiveElement();
    if (deadNum_ >= spawnedAvatarNum_) return;
    for (const AvatarPtr& unit : AvatarManager::GetInstance().GetAvatarListBySpawner(this)) {
        if (unit->IsAlive()) unit->GetAttrComponent()->ResetFiveElement(fiveElement_, true);
    }
}

}  // namespace Tavrin
