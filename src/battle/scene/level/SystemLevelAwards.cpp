/*
 * Turns a passed level into award boxes that the player can collect, and answers whether awards
 * are waiting. OnPassLevel takes the pass event and, when the stars have improved, opens the
 * chapter's boxes through OpenUnifyBoxes or OpenChapterBoxes. Both end in OpenBoxes, which writes
 * to the player's award records, so no field of SystemLevel changes. The red point queries go
 * through HasAwards instead and change nothing.
 */
#include "battle/scene/level/SystemLevel.h"
#include "core/DebugManager.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/meta/HeroShopInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {
namespace {

using eAwardType = AwardInstInfo::eAwardType;

constexpr int kUnifyStagesPerBox = 4;

// Nothing for a mode that has no award boxes.
std::optional<eAwardType> AwardTypeOf(eInstanceLevelType type) {
    // The two enums are matched by name, not by number, so a mode has boxes only if eAwardType has
    // an entry spelled the same.
    return base::ParseEnum<eAwardType>(base::EnumName(type));
}

// Box k opens once `progress` has reached k steps.
void OpenBoxes(const AwardInstInfo::Chapter& chapter, eAwardType type, LevelInfo::eDiff diff, int progress,
               int step) {
    // Counting starts at box 1 on each call, so boxes reached earlier are set again. With a step
    // of 4, progress 9 reaches boxes 1 and 2 (4 and 8) and stops before box 3, which needs 12.
    for (int box = 1; box <= AwardInstInfo::MaxAward && progress >= box * step; ++box) {
        AwardInstInfo::setAwardState(chapter, type, diff, box, AwardInstInfo::eAwardState::canGet);
    }
}

void OpenUnifyBoxes(const LevelInfo& level) {
    const auto chapter = ChapterAwardInfo::getAwardInfo(base::EnumName(ECampType::all), level.chapterId());
    if (!chapter) return;
    const int stage = LevelInstInfo::getUnifyCurStage(level.diff());
    OpenBoxes(chapter, eAwardType::unify, level.diff(), stage, kUnifyStagesPerBox);
}

// A box for each star that the chapter's levels have on average.
void OpenChapterBoxes(const LevelInfo& level, eInstanceLevelType type) {
    const auto awardType = AwardTypeOf(type);
    if (!awardType) return;
    const auto chapter = ChapterAwardInfo::getAwardInfo(level.camp(), level.chapterId());
    if (!chapter) return;
    const int stars = SystemLevelInfo::getStars(chapter->camp(), level.diff(), chapter->chapterId(), type);
    const auto& sections = LevelInfo::GetSections(chapter->camp(), level.diff(), chapter->chapterId());
    // The step is the number of sections: in a chapter of 10 levels, 20 stars reach box 2, however
    // they are spread over the levels.
    OpenBoxes(chapter, *awardType, level.diff(), stars, static_cast<int>(sections.size()));
}

bool HasAwards(eInstanceLevelType type, int diff, std::string_view camp) {
    const auto awardType = AwardTypeOf(type);
    return awardType &&
           ConfigInstInfo::HasAwards(*awardType, static_cast<LevelInfo::eDiff>(diff), std::string(camp));
}

}  // namespace

void SystemLevel::OnPassLevel(const GameEventArgs& args) {
    const std::string& levelName = args.at(0).AsText();
    const auto type = args.at(1).As<eInstanceLevelType>();
    const int oldStar = args.at(2).AsInt();
    const int newStar = args.at(3).AsInt();
    // A replay that earns no more stars than before ends here, so it neither flags a shop hero nor
    // opens a box.
    if (newStar <= oldStar || levelName.empty()) return;

    const auto level = LevelInfo::datasByName()[levelName];
    if (!level) {
        DebugManager::LogError("passed a level that has no row: " + levelName);
        return;
    }
    if (const auto offer = HeroShopInfo::GetInfoByReqLevel(levelName)) {
        ConfigInstInfo::setNewShopHero(offer->name(), true);
    }
    if (type == eInstanceLevelType::unify) {
        OpenUnifyBoxes(*level);
    } else {
        OpenChapterBoxes(*level, type);
    }
}

bool SystemLevel::HasRedPointAtHome(eInstanceLevelType levelType) const {
    // Difficulties count from 1 here, and the first camp with an award at any of them settles the
    // answer.
    for (int diff = 1; diff <= static_cast<int>(LevelInfo::MaxDiff()); ++diff) {
        for (const ECampType camp : {ECampType::wei, ECampType::shu, ECampType::wu, ECampType::all}) {
            if (HasAwards(levelType, diff, base::EnumName(camp))) return true;
        }
    }
    return false;
}

bool SystemLevel::HasRedPoint(eInstanceLevelType levelType, int diff, int camp) const {
    return HasAwards(levelType, diff, base::EnumName(static_cast<AvatarInfo::eCamp>(camp)));
}

}  // namespace Tavrin
