/*
 * Turns drop tables round, from what a level drops to which levels drop a given thing.
 * ParaseSourceFromDropTables has to run before the three source queries: they read the same stored
 * maps but never start a scan, so until then they find nothing. GetLevelNameForSource then gives a
 * level from those lists its text for the screen.
 */
#include <map>

#include "data/records/item/DropTableInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

using SourceMap = std::map<std::string, LevelInfo::List>;

// The levels that can drop each item, exclusive and treasure.
struct Sources {
    SourceMap items;
    SourceMap exclusives;
    SourceMap treasures;
};

void AddSource(SourceMap& sources, const DropTableInfo::Counts& drops,
               const std::shared_ptr<LevelInfo>& level) {
    // Only the name matters here; how many are dropped is ignored.
    for (const auto& [name, count] : drops) sources[name].push_back(level);
}

// A name that nothing drops gets an empty list, and is not kept: the scan counts what is kept.
const LevelInfo::List& SourcesOf(const SourceMap& sources, const std::string& name) {
    // Returned by reference, so it must outlive the call.
    static const LevelInfo::List kNone;
    const auto found = sources.find(name);
    return found != sources.end() ? found->second : kNone;
}

std::string ChallengeTitle(LevelInfo::eFightMode mode) {
    switch (mode) {
        case LevelInfo::eFightMode::gong: return LocalizationInfo::getText("UI.title.challenge.gc");
        case LevelInfo::eFightMode::shou: return LocalizationInfo::getText("UI.title.challenge.sc");
        case LevelInfo::eFightMode::duigong: return LocalizationInfo::getText("UI.title.challenge.dg");
        case LevelInfo::eFightMode::tuxi: return LocalizationInfo::getText("UI.title.challenge.tx");
        default: return {};
    }
}

}  // namespace

// Done once some level yields an item; until then each call scans again, from nothing.
void LevelInfo::ParaseSourceFromDropTables() {
    Sources& sources = base::FirstUse<Sources>();
    if (!sources.items.empty()) return;
    // A scan that found no item may still have stored exclusives or treasures. Without this reset,
    // the next scan would list their levels twice.
    sources = {};

    for (const auto& level : datas().All()) {
        // These two modes are also the ones that GetLevelNameForSource can name. A mode added here
        // needs a case there, or its levels show as "Undefine".
        if (level->levelType() != "story" && level->levelType() != "challenge") continue;
        // New for each level, so that the drops of one are not credited to the next.
        DropTableInfo::Counts items, treasures, exclusives;
        DropTableInfo::DropTableParseItems(level->normalDrop(), items, treasures, exclusives);
        AddSource(sources.items, items, level);
        AddSource(sources.exclusives, exclusives, level);
        AddSource(sources.treasures, treasures, level);
    }
}

const LevelInfo::List& LevelInfo::GetItemSources(const std::string& name) {
    return SourcesOf(base::FirstUse<Sources>().items, name);
}

const LevelInfo::List& LevelInfo::GetExclusiveSources(const std::string& name) {
    return SourcesOf(base::FirstUse<Sources>().exclusives, name);
}

const LevelInfo::List& LevelInfo::GetTreasureSources(const std::string& name) {
    return SourcesOf(base::FirstUse<Sources>().treasures, name);
}

// A story level is described by chapter title, level name and difficulty, in that order; hard
// takes its text from "UI.diff.hard". A challenge level has the title of its fight mode in front.
std::string LevelInfo::GetLevelNameForSource(const LevelInfo& level) {
    if (level.levelType() == "story") {
        return LocalizationInfo::getTextWithParam(
            "UI.item.storySource", {ChapterTitle(level.camp(), level.chapterId()), level.locNameDone(),
                                    LocalizationInfo::getText("UI.diff." + base::EnumName(level.diff()))});
    }
    if (level.levelType() == "challenge")
        return ChallengeTitle(level.fightMode()) + "-" + level.locNameDone();
    return "Undefine";
}

}  // namespace Tavrin
