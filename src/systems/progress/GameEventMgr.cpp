/*
 * Keeps one chain of callbacks for each registered event and calls it directly from
 * TriggerGameEvent, so the listeners have run by the time the trigger returns.
 */
#include "systems/progress/GameEventMgr.h"

#include "base/FirstUse.h"

namespace Tavrin {

GameEventMgr& GameEventMgr::inst() {
    return base::FirstUse<GameEventMgr>();
}

void GameEventMgr::RegisterGameEvent(EGameEvent event, DelEventCallback callback) {
    dicGameEventCallback_[event] += std::move(callback);
}

void GameEventMgr::UnRegisterGameEvent(EGameEvent event, const DelEventCallback& callback) {
    const auto chain = dicGameEventCallback_.find(event);
    if (chain != dicGameEventCallback_.end()) chain->second -= callback;
}

void GameEventMgr::TriggerGameEvent(EGameEvent event, const GameEventArgs& args) {
    const auto chain = dicGameEventCallback_.find(event);
    // An event that nobody registered has no chain and is ignored; find avoids creating an empty
    // one.
    if (chain != dicGameEventCallback_.end()) chain->second(args);
}

void GameEventMgr::clear() {
    dicGameEventCallback_.clear();
}

}  // namespace Tavrin
