/*
 * Works out the facts of a level that take more than one cell. Its enemies come from two places,
 * the numbered waves and the lane spawner, and are merged into one map by name. The fight mode
 * comes from a pair of texts, and the normal drop of a unify level from the player's progress.
 */
#include "data/records/level/LevelInfo.h"

#include "base/Text.h"
#include "battle/units/AvatarInstInfo.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/battle/FactionInfo.h"
#include "data/records/level/UnifyLevelInfo.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "data/records/spawn/SpawnerWaveInfo.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {
namespace {

// Replaces the entry through the reference, so an enemy keeps the place where it was first met.
void KeepStronger(LevelInfo::Enemies& enemies, const std::shared_ptr<AvatarInstInfo>& enemy) {
    std::shared_ptr<AvatarInstInfo>& kept = enemies[enemy->name];
    // Quality is compared first and stars only break a tie: quality 3 with 1 star replaces quality
    // 2 with 5 stars. Equal strength keeps the earlier one.
    if (!kept || std::pair(enemy->quality, enemy->star) > std::pair(kept->quality, kept->star)) kept = enemy;
}

void AddWaveEnemies(LevelInfo::Enemies& enemies, const SpawnerWaveInfo& wave) {
    for (const auto& [spawnerName, placements] : wave.spawners()) {
        const auto spawner = SpawnerInfo::byName()[spawnerName];
        if (!spawner) continue;
        for (const auto& enemy : spawner->avatars()) KeepStronger(enemies, enemy);
    }
}

// Monsters "a#b" and heroes "c_d" are joined as "a#b#c#d". The "#" put between them keeps the last
// monster and the first hero apart, and the split drops the empty piece it leaves when either list
// is empty.
void AddLaneEnemies(LevelInfo::Enemies& enemies, const TavrinSpawnerInfo& spawner) {
    constexpr int kLane = 1;
    // Monsters are joined by "#", and heroes by "_" too.
    for (const std::string& name :
         base::SplitNonEmpty(spawner.monsters() + "#" + base::Replace(spawner.heros(), "_", "#"), '#')) {
        if (auto enemy = spawner.getAvatarInstInfo(kLane, name, true))
            enemies.emplace(name, std::move(enemy));
    }
}

}  // namespace

LevelInfo::eDiff LevelInfo::MaxDiff() {
    return base::FirstUse<eDiff, LevelInfo>(base::Scope::Process, [] {
        return ConfigInstInfo::nightmareOpen() ? eDiff::nightmare : eDiff::hard;
    });
}

// Any other pair, empty cells included, is invalid, and a challenge level with an invalid mode is
// left out of the challenge lists.
LevelInfo::eFightMode LevelInfo::fightMode() const {
    const std::string& player = playerFightMode();
    const std::string& enemy = monsterFightMode();
    if (player == "gong" && enemy == "shou") return eFightMode::gong;
    if (player == "gong" && enemy == "gong") return eFightMode::duigong;
    if (player == "shou" && enemy == "gong") return eFightMode::shou;
    if (player == "shou" && enemy == "shou") return eFightMode::tuxi;
    return eFightMode::invalid;
}

bool LevelInfo::hasBoss() const {
    return SpawnerWaveInfo::hasBoss(name());
}

void LevelInfo::homeBuildingSpawner(std::string_view faction,
                                    std::vector<std::pair<std::string, int>>& buildings) const {
    switch (FactionInfo::FactionStr2Enum(faction)) {
        case FactionInfo::eFaction::player:
            Utility::String2Infos_1_2(getStrVal("buildingPlayer"), buildings);
            break;
        case FactionInfo::eFaction::evil:
            Utility::String2Infos_1_2(getStrVal("buildingMonster"), buildings);
            break;
        // The list is left as it came.
        default: DebugManager::LogError(fmt::format("cannot parse faction:{}", faction));
    }
}

LevelInfo::Enemies LevelInfo::GetMonsters() const {
    Enemies enemies;
    for (const auto& [number, wave] : SpawnerWaveInfo::GetSpawnerWaveInfo(name()))
        AddWaveEnemies(enemies, *wave);
    if (const auto spawner = TavrinSpawnerInfo::getInfoByLevelName(name())) AddLaneEnemies(enemies, *spawner);
    return enemies;
}

std::string LevelInfo::normalDrop() const {
    if (levelType() != "unify") return getStrVal("normalDrop");
    const SystemLevelInfo& progress = SystemLevelInfo::self();
    // The stage is chosen by the player's current difficulty and stage, not by this row's own, so
    // the answer can change between calls as the player advances.
    if (const auto stage = UnifyLevelInfo::getInfo(progress.CurDiff, progress.UnifyStage))
        return stage->normalDrop();
    DebugManager::LogError("can not find normal drop for unify level:" + name());
    return {};
}

}  // namespace Tavrin
