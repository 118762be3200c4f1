/*
 * Reads the waves of a level and the places where each wave puts its spawners. Rows are grouped by
 * level and then keyed by wave number, while a row's placement cell is parsed on first use and
 * kept. Whether a wave or level has a boss is found by following the spawner names from those
 * placements to their own rows.
 */
#include "data/records/spawn/SpawnerWaveInfo.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

// Nothing unless the pieces are a name, a position and a lane.
std::optional<SpawnerWaveInfo::Placement> ReadPlacement(const std::vector<std::string>& pieces) {
    // An entry such as "a|1.5|2" gives position 1.5 on lane 2; any other number of pieces is
    // refused.
    if (pieces.size() != 3) return std::nullopt;
    const std::optional<float> position = base::ParseFloat(pieces[1]);
    const std::optional<int> lane = base::ParseInt(pieces[2]);
    if (!position || !lane) return std::nullopt;
    return SpawnerWaveInfo::Placement{*lane != 0 ? *lane : engine::Random::Range(1, 3), *position};
}

SpawnerWaveInfo::Placements ReadPlacements(const std::string& cell) {
    SpawnerWaveInfo::Placements placements;
    for (const std::string& entry : base::SplitNonEmpty(cell, '#')) {
        // The name is entered before the numbers are checked, so "a|x|1" is logged but leaves a
        // with an empty list, and boss() still looks at it. "a|1" leaves no trace.
        const std::vector<std::string> pieces = base::Split(entry, '|');
        // An entry that is too short does not even name its spawner.
        if (pieces.size() >= 3) placements.try_emplace(pieces[0]);
        if (const auto placement = ReadPlacement(pieces)) {
            placements[pieces[0]].push_back(*placement);
        } else {
            DebugManager::LogError("spawners error.");
        }
    }
    return placements;
}

}  // namespace

SpawnerWaveInfo::Waves SpawnerWaveInfo::GetSpawnerWaveInfo(std::string_view levelName) {
    Waves waves;
    // emplace keeps an existing key, which is what makes the first row of a repeated wave number
    // win.
    for (const auto& row : byLevel()[levelName]) waves.emplace(row->wave(), row);
    return waves;
}

std::shared_ptr<SpawnerWaveInfo> SpawnerWaveInfo::GetSpawnerWaveInfo(std::string_view levelName,
                                                                     int waveIndex) {
    // Goes through the whole level's map so that repeated wave numbers are settled in the same way
    // as there.
    return GetSpawnerWaveInfo(levelName).ValueOr(waveIndex);
}

bool SpawnerWaveInfo::hasBoss(std::string_view levelName) {
    return std::ranges::any_of(GetSpawnerWaveInfo(levelName).Values(), &SpawnerWaveInfo::boss);
}

const SpawnerWaveInfo::Placements& SpawnerWaveInfo::spawners() const {
    return parsedOnce([this] { return ReadPlacements(getStrVal("spawners")); });
}

bool SpawnerWaveInfo::boss() const {
    return std::ranges::any_of(spawners().Keys(), [](const std::string& name) {
        // A name without a spawner row counts as no boss.
        const auto spawner = SpawnerInfo::byName()[name];
        return spawner && spawner->isBoss();
    });
}

}  // namespace Tavrin
