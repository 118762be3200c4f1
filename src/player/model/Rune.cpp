/*
 * Looks up a rune's configuration row by id and copies its members into fields for the getters.
 */
#include "player/model/Rune.h"

#include "core/DebugManager.h"
#include "data/gamedata/GameDataManager.h"

namespace Tavrin {

void Rune::SetRune(int id, int count) {
    TempleteData = GameDataManager::GetInstance().GetRuneDataById(id);
    // An unknown id leaves the copied fields as they were, though TempleteData has already been
    // replaced.
    if (!TempleteData) return DebugManager::LogError("no this rune,id is " + std::to_string(id));
    id_ = TempleteData["id"].AsInt();
    count_ = count;
    star_ = TempleteData["star"].AsInt();
    runeType_ = TempleteData["type"].AsInt();
    icon_ = TempleteData["icon"].AsString();
    fiveElement_ = TempleteData["fiveElement"].AsString();
}

}  // namespace Tavrin
