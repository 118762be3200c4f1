#pragma once

#include <memory>
#include <string>

#include "data/records/level/LevelEnums.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/CardEnums.h"

namespace Tavrin {

class HeroGroupInstInfo;

// Answers questions about the player's progress, and holds what the level screens have chosen so far.
// Nothing of it is saved.
class SystemLevelInfo {
public:
    using Level = std::shared_ptr<LevelInfo>;

    static SystemLevelInfo& self();

    eInstanceLevelType CurInstLevelType() const { return curInstLevelType_; }
    // Another mode starts at normal difficulty.
    void SetCurInstLevelType(eInstanceLevelType type);
    const std::shared_ptr<HeroGroupInstInfo>& CurHeroGroup() const { return curHeroGroup_; }
    void SetCurHeroGroup(std::shared_ptr<HeroGroupInstInfo> group) { curHeroGroup_ = std::move(group); }

    // The stars won in a story chapter, played in that mode.
    static int getStars(const std::string& camp, LevelInfo::eDiff diff, int chapterId,
                        eInstanceLevelType type);

    static bool CanPlay(const std::string& levelName, eInstanceLevelType type);
    static bool CanPlay(const Level& level, eInstanceLevelType type);
    static bool IsLevelPass(const std::string& levelName, eInstanceLevelType type);
    static bool IsLevelPass(const Level& level, eInstanceLevelType type);
    // Its first level has never been played.
    static bool IsNewChapter(ECampType camp, LevelInfo::eDiff diff, int chapterId, eInstanceLevelType type);
    static bool IsChapterPass(ECampType camp, int chapterId, LevelInfo::eDiff diff, eInstanceLevelType type);
    static bool IsStoryModePass(ECampType camp, LevelInfo::eDiff diff);
    // Wei, Shu or Wu.
    static bool IsStoryModePassAnyOneCamp(LevelInfo::eDiff diff);
    static bool IsChallengeModeLock() { return !IsStoryModePassAnyOneCamp(LevelInfo::eDiff::normal); }
    static bool IsEndlessModeLock() { return !IsStoryModePassAnyOneCamp(LevelInfo::eDiff::nightmare); }

    LevelInfo::eDiff CurDiff = LevelInfo::eDiff::normal;
    int UnifyStage = 0;

private:
    eInstanceLevelType curInstLevelType_ = eInstanceLevelType::story;
    std::shared_ptr<HeroGroupInstInfo> curHeroGroup_;
};

}  // namespace Tavrin
