/*
 * Looks up levels, areas, dialogue, spawners and the costs of reviving and resetting. Levels are
 * regrouped into a map from difficulty to chapter to section, built once for each level type. Wave
 * queries work in steps: the last wave's number leads to its row, and that row to its drop table.
 * Costs that depend on a count of times are read from tables with a limited number of steps, and
 * the methods differ in what they answer beyond the last step.
 */
#include <algorithm>

#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;
using Rows = ConfigTable::Rows;

}  // namespace

const GameDataManager::ChapterMap& GameDataManager::GetChapterAndLevel(eInstanceLevelType type) {
    // The entry itself marks the type as built, so even an empty result is kept and the table is
    // not read again for it.
    const auto [entry, isNew] = chapterList_.try_emplace(type);
    ChapterMap& difficulties = entry->second;
    if (!isNew) return difficulties;

    for (const Row& row : Table(eConfigFile::Level).All()) {
        // Every difficulty of the table gets an entry, whatever the type of its levels.
        auto& chapters = difficulties[row["diff"].AsInt()];
        const int chapter = row["chapter"].AsInt();
        if (row["type"].Text() != base::EnumName(type) || chapter <= 0) continue;
        // The chapter's entry is made before the section is checked, so a chapter whose sections
        // are all rejected still appears, without levels.
        auto& sections = chapters[chapter];
        const int section = row["section"].AsInt();
        if (section <= 0) {
            // A row with diff 1, chapter 2, section 3 and id 40 ends up as 40 under [1][2][3]. A
            // second row for the same place is logged, and the first keeps it.
            DebugManager::LogWarning("level stage data incorrect, level name : " + row["name"].Text());
        } else if (!sections.emplace(section, row["id"].AsInt()).second) {
            DebugManager::LogWarning("level section is duplicate, level name : " + row["name"].Text());
        }
    }
    return difficulties;
}

Row GameDataManager::GetLevelData(int diff, int chapter, int section) {
    return Table(eConfigFile::Level).First({{"diff", diff}, {"chapter", chapter}, {"section", section}});
}

Row GameDataManager::GetLevelDataByID(int id) {
    return OrError(Table(eConfigFile::Level).ById(id), "No map config data for id : {}", id);
}

Row GameDataManager::GetLevelDataByName(Text name) {
    return OrError(Table(eConfigFile::Level).ByName(name), "No level data for name : {}", name);
}

Rows GameDataManager::GetLevelDataByType(Text type) {
    return Table(eConfigFile::Level).Where({{"type", type}});
}

Row GameDataManager::GetAreaDataByMapName(Text name) {
    return OrError(Table(eConfigFile::Area).First({{"mapName", name}}), "No area config data for name : {}",
                   name);
}

Rows GameDataManager::GetDialogueData(int group) {
    return Table(eConfigFile::Dialogue).Where({{"group", group}});
}

Row GameDataManager::GetSpawnerData(Text name) {
    return OrError(Table(eConfigFile::Spawner).ByName(name), "No spawner data for name : {}", name);
}

Row GameDataManager::GetSpawnerWave(Text level, int wave) {
    return OrError(Table(eConfigFile::SpawnerWave).First({{"level", level}, {"wave", wave}}),
                   "No spawner wave data for LevelName : {}, WaveIndex:{}", level, wave);
}

// A level without waves gives 0.
int GameDataManager::GetSpawnerMaxWave(Text level) {
    int last = 0;
    for (const Row& row : Table(eConfigFile::SpawnerWave).Where({{"level", level}}))
        last = std::max(last, row["wave"].AsInt());
    return last;
}

std::string GameDataManager::GetSpawnerMaxWaveDropTableFELevel(const std::string& level) {
    if (const std::string* known = cacheFEMaxWaveDropTable_.Find(level)) return *known;
    // For a level without waves this asks for wave 0. If no such row exists, the error is logged
    // and the empty answer is not stored, so the next call tries again. An empty drop table in a
    // row that was found is stored.
    const Row wave = GetSpawnerWave(level, GetSpawnerMaxWave(level));
    if (!wave) return {};
    return cacheFEMaxWaveDropTable_[level] = wave["dropTable"].AsString();
}

std::vector<std::string> GameDataManager::GetSpawnerAvatarNames(Text level) {
    std::vector<std::string> names;
    // An empty level would otherwise select the rows whose level column is empty.
    if (level.empty()) return names;
    for (const Row& wave : Table(eConfigFile::SpawnerWave).Where({{"level", level}})) {
        Utility::Map<std::string> spawners;
        Utility::String2Infos_4(wave["spawners"].Text(), spawners);
        // Only the keys of the parsed map are used, as spawner names. An avatar shared by several
        // spawners or waves is listed once for each of them, and a spawner without an avatar adds
        // nothing.
        for (const std::string& spawner : spawners.Keys()) {
            std::string avatar = GetSpawnerData(spawner)["avatar"].AsString();
            if (!avatar.empty()) names.push_back(std::move(avatar));
        }
    }
    return names;
}

int GameDataManager::GetReviveCost(int times) {
    const ConfigTable& revives = Table(eConfigFile::LevelRevive);
    const Json rows = revives.Array();
    // Beyond the table's length the last row's cost holds: with three rows, a fifth revival costs
    // what the third row says. A count within the length is searched by its "times" column, not by
    // position.
    if (rows && rows.Size() < times) return rows[rows.Size() - 1]["cost"].AsInt();
    return OrError(revives.First({{"times", times}}), "No data to get revive fee : {}", times)["cost"]
        .AsInt();
}

Json GameDataManager::GetLevelResetCostArr() {
    return Table(eConfigFile::LevelResetCost).Array();
}

int GameDataManager::GetStoryLevelResetCost(int times) {
    return ResetCost(cacheStoryLevelCost_, "storyLevelTimes", "storyLevelCost", times);
}

int GameDataManager::GetMoonLevelResetCost(int times) {
    return ResetCost(cacheMoonLevelCost_, "moonLevelTimes", "moonLevelCost", times);
}

int GameDataManager::GetMoonLevelResetCDCost(int times) {
    constexpr Text kTimes = "moonLevelCDTimes";
    const ConfigTable& costs = Table(eConfigFile::LevelResetCost);
    Row row = costs.First({{kTimes, times}});
    // A count without a row of its own takes the row with the highest count, wherever it stands in
    // the table. With rows for 1, 2 and 3, a count of 7 is charged as 3.
    if (!row && !costs.All().empty()) {
        row =
            *std::ranges::max_element(costs.All(), {}, [&](const Row& step) { return step[kTimes].AsInt(); });
    }
    return row["moonLevelCDCost"].AsInt();
}

// Story and moon levels share this search but need separate caches, because the same count has a
// cost in each column. A count without a row costs 0 and is not stored.
int GameDataManager::ResetCost(Cache<int, int>& cache, Text timesColumn, Text costColumn, int times) {
    if (const int* known = cache.Find(times)) return *known;
    const Row row = Table(eConfigFile::LevelResetCost).First({{timesColumn, times}});
    if (!row) return 0;
    return cache[times] = row[costColumn].AsInt();
}

}  // namespace Tavrin
