/*
 * Splits the dialogue rows of one level into those shown before it and those shown after it; both
 * lookups share one filter that compares each row's start flag.
 */
#include "data/records/level/LevelStoryInfo.h"

namespace Tavrin {
namespace {

LevelStoryInfo::Lines LinesOf(std::string_view levelName, bool forStart) {
    LevelStoryInfo::Lines lines;
    for (const auto& line : LevelStoryInfo::groups()[levelName]) {
        if (line->isForStart() == forStart) lines.emplace(line->dialogId(), line);
    }
    return lines;
}

}  // namespace

LevelStoryInfo::Lines LevelStoryInfo::getStoryForStart(std::string_view levelName) {
    return LinesOf(levelName, true);
}

LevelStoryInfo::Lines LevelStoryInfo::getStoryForEnd(std::string_view levelName) {
    return LinesOf(levelName, false);
}

}  // namespace Tavrin
