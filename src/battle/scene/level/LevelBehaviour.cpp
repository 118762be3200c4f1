/*
 * Brings a level to its start in stages: it waits for the game data, then for the cache, and then
 * tells the level system that the map is loaded. The data is awaited through a listener, added
 * only when loading has not finished, and the cache by a routine that polls it. The object enters
 * itself in GameManager on waking, which is where Instance finds it, and the entry is emptied on
 * destruction.
 */
#include "battle/scene/level/LevelBehaviour.h"

#include <algorithm>

#include "battle/scene/effects/DamageWarning.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(LevelBehaviour);

engine::Ref<LevelBehaviour> LevelBehaviour::Instance() {
    return GameManager::GetInstance().LevelB;
}

void LevelBehaviour::Describe(engine::Fields& fields) {
    fields("LevelType", LevelType);
}

void LevelBehaviour::OnWake() {
    // A second instance is only reported; it still takes the place of the first below.
    if (Instance())
        DebugManager::LogError("Error:There are more than two LevelBehaviour exist, please check!");
    GameManager::GetInstance().LevelB = this;
    if (GameDataManager::GetInstance().LoadFinish()) {
        StartRoutine(CheckStart());
    } else {
        Messenger::AddListener(Messenger::eEvent::dataloadfinish, this, &LevelBehaviour::onLoadDataFinish);
    }
}

void LevelBehaviour::onLoadDataFinish() {
    // The listener goes first, so that a repeated event cannot start a second routine.
    Messenger::RemoveListener(Messenger::eEvent::dataloadfinish, this, &LevelBehaviour::onLoadDataFinish);
    StartRoutine(CheckStart());
}

engine::Routine LevelBehaviour::CheckStart() {
    GameBehaviour::GetInstance();  // The level cannot run without the app root's tick.
    // Even with a full cache the routine waits for the end of the frame, so it does not start the
    // level from inside OnWake.
    co_await engine::EndOfFrame();
    while (!CacheManager::GetInstance().LoadFinish()) {
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
    }
    LevelStart();
}

void LevelBehaviour::LevelStart() {
    if (!std::exchange(bStart_, true)) GameManager::LevelSys().MapLoaded();
}

void LevelBehaviour::RefreshWarningArea(DamageWarning* area) {
    // Removing first keeps an area in the list only once, however often it is refreshed. A null
    // area just clears out the empty references.
    RemoveWarningArea(area);
    if (area) levelWarningArea_.emplace_back(area);
}

void LevelBehaviour::RemoveWarningArea(DamageWarning* area) {
    std::erase_if(levelWarningArea_, [&](const DamageWarning* held) { return !held || held == area; });
}

bool LevelBehaviour::IsAvatarInWarningsArea(engine::Vec3 position) const {
    // One area is enough, and with no areas the answer is false.
    return std::ranges::any_of(levelWarningArea_, [&](const DamageWarning* area) {
        return area && area->IsAvatarInWarningArea(position);
    });
}

void LevelBehaviour::OnDestroy() {
    SpawnerMgrTavrinBehaviour::DestroyRoot();
    GameManager::GetInstance().LevelB = nullptr;
    AvatarManager::GetInstance().Reset();
    levelWarningArea_.clear();
}

}  // namespace Tavrin
