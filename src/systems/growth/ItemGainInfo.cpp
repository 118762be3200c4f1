/*
 * Picks the sources to show from an item's row and gathers what a source that is a level needs for
 * display.
 */
#include "systems/growth/ItemGainInfo.h"

#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {
namespace {

constexpr size_t kSourcesShown = 3;

}  // namespace

std::vector<std::string> ItemGainInfo::SourcesOf(const base::Json& row) {
    std::vector<std::string> sources;
    Utility::String2Infos_3(row["getModeValue"].Text(), sources);
    // resize would also add empty strings to a shorter list, hence the test; five sources keep
    // their first three.
    if (sources.size() > kSourcesShown) sources.resize(kSourcesShown);
    return sources;
}

ItemGainInfo ItemGainInfo::InLevel(const std::string& mode, int levelId) {
    ItemGainInfo gain;
    gain.GainMode = mode;
    gain.LevelId = levelId;
    const base::Json level = GameDataManager::GetInstance().GetLevelDataByID(levelId);
    // For an unknown level only GainMode and LevelId are set, and CanPlay stays false.
    if (!level) return gain;
    gain.Section = level["section"].AsInt();
    gain.Chapter = level["chapter"].AsInt();
    // Chapter 4 is looked up as "ChapterName4".
    gain.ChapLocName = LocalizationInfo::getText("ChapterName" + std::to_string(gain.Chapter));
    gain.LevelName = level["name"].AsString();
    gain.LevelLocName = LocalizationInfo::getText(level["locName"].Text());
    gain.BattlePoint = level["battlePoint"].AsInt();
    gain.CanPlay = SystemLevelInfo::CanPlay(gain.LevelName, eInstanceLevelType::story);
    gain.SucceedCostEnergy = level["succeedCost"].AsInt();
    gain.Diff = level["diff"].AsInt();
    return gain;
}

}  // namespace Tavrin
