/*
 * Works out the player's progress from the stars that LevelInstInfo keeps. A level is passed with
 * more than 0 stars, a chapter with its last level, and a camp's story with its last chapter;
 * CanPlay builds the rules for unlocking levels on these. The one instance for the account holds
 * only the choices made on the level screens.
 */
#include "player/records/SystemLevelInfo.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "player/records/LevelInstInfo.h"

namespace Tavrin {
namespace {

bool IsPreLevelPass(const LevelInfo& level, eInstanceLevelType type) {
    // Blank text means that no level comes before this one, so nothing bars it.
    const std::string preLevel = base::Trim(level.preLevel());
    return preLevel.empty() || SystemLevelInfo::IsLevelPass(preLevel, type);
}

}  // namespace

SystemLevelInfo& SystemLevelInfo::self() {
    return base::FirstUse<SystemLevelInfo>(base::Scope::Account);
}

void SystemLevelInfo::SetCurInstLevelType(eInstanceLevelType type) {
    // The exchange stores the new mode and yields the old one, so choosing the same mode again
    // keeps the difficulty.
    if (std::exchange(curInstLevelType_, type) != type) CurDiff = LevelInfo::eDiff::normal;
}

int SystemLevelInfo::getStars(const std::string& camp, LevelInfo::eDiff diff, int chapterId,
                              eInstanceLevelType type) {
    int stars = 0;
    for (const Level& level : LevelInfo::GetSections(camp, diff, chapterId)) {
        // A negative star value must not lower the sum.
        stars += std::max(0, LevelInstInfo::GetLevelStar(level, type));
    }
    return stars;
}

bool SystemLevelInfo::CanPlay(const std::string& levelName, eInstanceLevelType type) {
    return CanPlay(LevelInfo::datasByName()[levelName], type);
}

bool SystemLevelInfo::CanPlay(const Level& level, eInstanceLevelType type) {
    if (!level) return false;
    switch (type) {
        case eInstanceLevelType::story: return IsPreLevelPass(*level, type);
        // Free play of a level opens once that same level is passed in story mode.
        case eInstanceLevelType::free: return IsLevelPass(level, eInstanceLevelType::story);
        case eInstanceLevelType::challenge:
            // The first section of a chapter needs one camp's whole story at the same difficulty;
            // later sections need the level before them, passed in challenge mode.
            return level->sectionId() == 1 ? IsStoryModePassAnyOneCamp(level->diff())
                                           : IsPreLevelPass(*level, type);
        default: return false;
    }
}

bool SystemLevelInfo::IsLevelPass(const std::string& levelName, eInstanceLevelType type) {
    return IsLevelPass(LevelInfo::datasByName()[levelName], type);
}

bool SystemLevelInfo::IsLevelPass(const Level& level, eInstanceLevelType type) {
    return LevelInstInfo::GetLevelStar(level, type) > 0;
}

bool SystemLevelInfo::IsNewChapter(ECampType camp, LevelInfo::eDiff diff, int chapterId,
                                   eInstanceLevelType type) {
    const Level first = LevelInfo::GetFirstSection(camp, diff, chapterId);
    // A chapter without a first level is not reported as new.
    return first && !LevelInstInfo::getInstInfo(first->name(), type);
}

bool SystemLevelInfo::IsChapterPass(ECampType camp, int chapterId, LevelInfo::eDiff diff,
                                    eInstanceLevelType type) {
    return IsLevelPass(LevelInfo::GetLastSection(camp, chapterId, diff), type);
}

bool SystemLevelInfo::IsStoryModePass(ECampType camp, LevelInfo::eDiff diff) {
    // The chapter count doubles as the id of the last chapter, so chapter ids have to run from 1
    // without gaps.
    return IsChapterPass(camp, LevelInfo::GetChapterCount(camp, diff), diff, eInstanceLevelType::story);
}

bool SystemLevelInfo::IsStoryModePassAnyOneCamp(LevelInfo::eDiff diff) {
    return IsStoryModePass(ECampType::wei, diff) || IsStoryModePass(ECampType::shu, diff) ||
           IsStoryModePass(ECampType::wu, diff);
}

}  // namespace Tavrin
