/*
 * Carries one wave through its runs. Start turns the wave's row into placements, creates a spawner
 * for each and keeps it in curSpawners_; OnSpawnerEnd takes out a finished one and calls End when
 * the list is empty. End either starts the next run or closes the wave, tells the level system and
 * clears the data. Start and End thus call each other until the row's number of runs is reached.
 */
#include "battle/scene/spawn/SpawnerWaveDataTavrin.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerBehaviour.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "data/records/spawn/SpawnerWaveInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

// For a spawner that is given no position.
constexpr int kDefaultSlot = 5;

// A position is a fraction of the lane's slots: 0.5 gives half of xSlots, rounded toward zero.
int SlotAt(float position) {
    return position == 0 ? kDefaultSlot : base::TruncateToInt(position * WayData::xSlots);
}

// Drops random placements until there are fewer than `limit`; 0 is no limit.
void Thin(std::vector<SpawnerInstInfo>& placements, int limit) {
    // With a limit of 3, five placements are cut to two; a limit of 1 leaves none.
    while (limit > 0 && std::ssize(placements) >= limit) {
        placements.erase(placements.begin() + engine::Random::Range(0, static_cast<int>(placements.size())));
    }
}

}  // namespace

SpawnerWaveDataTavrin::SpawnerWaveDataTavrin(const std::string& levelName, int waveIdx)
    : info_(SpawnerWaveInfo::GetSpawnerWaveInfo(levelName, waveIdx)), waveIndex_(waveIdx) {}

void SpawnerWaveDataTavrin::Start(SpawnerMgrTavrinBehaviour* pMgr, int nTimeCounter) {
    totalMustKillCount_ = mustKillDeadCount_ = 0;
    if (!info_ || !pMgr) return;
    DebugManager::Log(base::Format("Spawner wave Start ：{0}, time counter : {1}, waveIndex : {2}",
                                   info_->name(), nTimeCounter, waveIndex_));
    mgr_ = pMgr;
    isStart_ = true;
    spawnTimes_ = nTimeCounter;
    SystemLevel& level = GameManager::LevelSys();
    level.Waving = true;
    // Set in the first run only, so one timeout spans all runs of the wave.
    if (nTimeCounter == 1 && info_->durTime() > 0) level.SetWaveTimeOut(info_->durTime());

    std::vector<SpawnerInstInfo> optional = Placements(false);
    Thin(optional, info_->spawnCount());
    PlaceSpawners(optional, "NotMustSpawners_");
    PlaceSpawners(Placements(true), "MustSpawnSpawners_");
    // The manager activates the first run after Start returns. Later runs are started from End,
    // where no caller would do it.
    if (nTimeCounter > 1) ActiveSpawners(true);

    // With no spawner in the run, nothing would call OnSpawnerEnd and the wave would never finish,
    // so the run is ended here.
    if (curSpawners_.empty()) return End();
    constexpr bool kIsBossWave = false;  // No spawner announces a boss.
    Messenger::Broadcast(Messenger::eEvent::wavestart, waveIndex_, kIsBossWave);
}

std::vector<SpawnerInstInfo> SpawnerWaveDataTavrin::Placements(bool mustSpawn) {
    std::vector<SpawnerInstInfo> placements;
    for (const auto& [name, places] : info_->spawners()) {
        const auto row = name.empty() ? nullptr : SpawnerInfo::byName()[name];
        if (!row || row->mustSpawn() != mustSpawn) continue;
        for (const auto& [lane, position] : places) {
            placements.push_back(
                {.wayId = lane, .xSlot = SlotAt(position), .info = row, .waveData = weak_from_this()});
        }
    }
    return placements;
}

void SpawnerWaveDataTavrin::PlaceSpawners(const std::vector<SpawnerInstInfo>& placements,
                                          const std::string& namePrefix) {
    for (const SpawnerInstInfo& placement : placements) {
        const auto object = engine::SceneObject::Create(namePrefix + placement.info->name(), &mgr_->Node());
        const auto spawner = object->AddComponent<SpawnerBehaviour>();
        spawner->SetData(placement, waveIndex_, true);
        curSpawners_.push_back(spawner);
        totalMustKillCount_ += spawner->WillTotalSpawnCount();
    }
}

void SpawnerWaveDataTavrin::ActiveSpawners(bool bActive) {
    for (const auto& spawner : curSpawners_) {
        if (spawner) spawner->SetActive(bActive);
    }
}

void SpawnerWaveDataTavrin::OnSpawnerEnd(SpawnerBehaviour* p) {
    if (!p || !mgr_ || mgr_->IsEnd()) return;
    std::erase_if(curSpawners_, [p](const SpawnerBehaviour* held) { return held == p; });
    if (curSpawners_.empty()) End();
}

void SpawnerWaveDataTavrin::End() {
    if (!info_) return;
    // With times() at 3, runs 1 and 2 lead on to the next one and run 3 falls through to the
    // closing steps.
    if (spawnTimes_ < info_->times()) return Start(mgr_, spawnTimes_ + 1);

    GameManager::LevelSys().Waving = false;
    Messenger::Broadcast(Messenger::eEvent::waveend, waveIndex_);
    GameManager::LevelSys().SetWaveIndex(waveIndex_);
    isEnd_ = true;
    // Comes last, because the message and the level system still need waveIndex_, which becomes -1
    // here. isStart_ stays true, so the manager does not start the wave again.
    ResetData();
}

void SpawnerWaveDataTavrin::ResetData() {
    info_ = nullptr;
    mgr_ = nullptr;
    curSpawners_.clear();
    spawnTimes_ = waveIndex_ = -1;
}

int SpawnerWaveDataTavrin::MP() const {
    return info_ ? info_->recoverMp() : 0;
}

bool SpawnerWaveDataTavrin::IsAtLastWave() const {
    // Also true before the wave has started and after it has ended, when mgr_ is null.
    return !mgr_ || waveIndex_ == mgr_->MaxWaveIndex();
}

}  // namespace Tavrin
