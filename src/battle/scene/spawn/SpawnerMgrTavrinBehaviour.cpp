/*
 * Builds the object that holds a level's two sources of enemies and runs the timer for the
 * scripted waves. OnEnterLevel creates it, adds the budget spawner before the manager and calls
 * SetData, which sets both going. CheckWaves then asks once a second which waves are due. The end
 * comes in two steps: LevelEnd stops the spawning but keeps the object, and the levelend message
 * destroys it with everything parented to it.
 */
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerWaveDataTavrin.h"
#include "battle/scene/spawn/TavrinSpawnerBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/spawn/SpawnerWaveInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

constexpr char kRootName[] = "LDNode";
constexpr char kStartPointName[] = "startPoint";
// How long after a win the game returns to normal speed.
constexpr float SlowDelay = 1;

// Returned by reference, so that OnEnterLevel can assign to it; tavrinSpawner hands out a copy.
engine::Ref<TavrinSpawnerBehaviour>& BudgetSpawner() {
    return base::FirstUse<engine::Ref<TavrinSpawnerBehaviour>>();
}

std::string CurrentLevelName() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    return level ? level->name() : "";
}

}  // namespace

engine::Ref<TavrinSpawnerBehaviour> SpawnerMgrTavrinBehaviour::tavrinSpawner() {
    return BudgetSpawner();
}

void SpawnerMgrTavrinBehaviour::OnEnterLevel() {
    DestroyRoot();  // That of a level which was never left.
    const auto root = engine::SceneObject::Create(kRootName, &GameBehaviour::GetInstance().Node());
    BudgetSpawner() = root->AddComponent<TavrinSpawnerBehaviour>();
    // Comes after the assignment above, because SetData reaches the budget spawner through
    // tavrinSpawner and would pass it over while the ref is empty.
    root->AddComponent<SpawnerMgrTavrinBehaviour>()->SetData(CurrentLevelName());
}

void SpawnerMgrTavrinBehaviour::DestroyRoot() {
    if (BudgetSpawner()) engine::DestroyImmediate(&BudgetSpawner()->Node());
}

void SpawnerMgrTavrinBehaviour::OnWake() {
    GameManager::GetInstance().SpawnerMgr = this;
    Messenger::AddListener(Messenger::eEvent::levelend, this, &SpawnerMgrTavrinBehaviour::OnLevelEnd);

    // Once parented to this node, the start point is destroyed along with the level's object.
    const auto startPoint = engine::Scene::Get().Find(kStartPointName);
    (startPoint ? startPoint : engine::SceneObject::Create(kStartPointName))->SetParent(&Node());

    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (level && level->durTime() > 0) GameManager::LevelSys().SetLevelTimeOut(level->durTime());
}

void SpawnerMgrTavrinBehaviour::OnDestroy() {
    Messenger::RemoveListener(Messenger::eEvent::levelend, this, &SpawnerMgrTavrinBehaviour::OnLevelEnd);
}

void SpawnerMgrTavrinBehaviour::OnLevelEnd(int /*res*/) {
    engine::DestroyImmediate(&Node());
}

void SpawnerMgrTavrinBehaviour::SetData(const std::string& sLevelName) {
    StopAllRoutines();
    waves_.clear();
    // Runs before the early returns below, so a level without wave rows still gets its budget
    // enemy.
    if (tavrinSpawner()) tavrinSpawner()->OnLevelStart(CurrentLevelName());
    if (sLevelName.empty()) return;

    const SpawnerWaveInfo::Waves rows = SpawnerWaveInfo::GetSpawnerWaveInfo(sLevelName);
    if (rows.empty()) return DebugManager::LogWarning("no spawner wave info found for level : " + sLevelName);
    for (const auto& [number, row] : rows) {
        waves_[number] = std::make_shared<SpawnerWaveDataTavrin>(sLevelName, number);
    }
    nMaxWaveIndex_ = static_cast<int>(waves_.size());
    isActive_ = true;
    bEnd_ = false;
    StartRoutine(CheckWaves());
}

engine::Routine SpawnerMgrTavrinBehaviour::CheckWaves() {
    // While the manager is inactive the loop only counts on; it ends when StartDueWaves finds no
    // wave waiting.
    for (int seconds = 0; !isActive_ || StartDueWaves(seconds); ++seconds) co_await engine::Seconds(1);
}

bool SpawnerMgrTavrinBehaviour::StartDueWaves(int seconds) {
    bool anyWaited = false;
    for (int number = 1; number <= nMaxWaveIndex_; ++number) {
        const auto wave = waves_.ValueOr(number);
        if (!wave || wave->IsStart()) continue;
        anyWaited = true;
        // The test is strict: a delay of 3 is met at second 4, and a delay of 0 at second 1.
        if (wave->Info() && wave->Info()->delay() < seconds) {
            wave->Start(this, 1);
            wave->ActiveSpawners(true);
        }
    }
    return anyWaited;
}

eFiveElement SpawnerMgrTavrinBehaviour::GetFiveElement() const {
    const auto first = waves_.ValueOr(1);
    return first ? first->FiveElement() : eFiveElement::none;
}

void SpawnerMgrTavrinBehaviour::LevelEnd(bool Result) {
    // Set before the spawners are switched off and the units killed: OnSpawnerEnd returns early
    // once IsEnd is true, so a spawner that finishes now cannot bring on another run.
    bEnd_ = true;
    for (const auto& [number, wave] : waves_) wave->ActiveSpawners(false);
    if (Result) {
        AvatarManager::GetInstance().KillAll();
        Invoke([] { engine::Time::SetScale(1); }, SlowDelay);
    }
    isActive_ = false;
    if (tavrinSpawner()) tavrinSpawner()->OnLevelEnd();
}

}  // namespace Tavrin
