#pragma once

#include <optional>
#include <string>

#include "base/EnumNames.h"
#include "data/store/DataInfo.h"

namespace Tavrin {

BASE_ENUM(ETaskGenerateConditionType, PlayerInit, TaskComplete);

BASE_ENUM(ECompleteConditionType, CostDiamond, CostGold, HeroStar1Count, HeroStar2Count, HeroStar3Count,
          HeroStar4Count, HeroStar5Count, HeroStar6Count, HeroStar7Count, QXStar1Count, QXStar2Count,
          QXStar3Count, QXStar4Count, QXStar5Count, QXStar6Count, QXStar7Count, ZSStar1Count, ZSStar2Count,
          ZSStar3Count, ZSStar4Count, ZSStar5Count, ZSStar6Count, ZSStar7Count, HeroLevel30Count,
          HeroLevel40Count, HeroLevel50Count, LevelWeiNormalStarCount, LevelWeiHardStarCount,
          LevelWeiMareStarCount, LevelShuNormalStarCount, LevelShuHardStarCount, LevelShuMareStarCount,
          LevelWuNormalStarCount, LevelWuHardStarCount, LevelWuMareStarCount, LevelJinNormalStarCount,
          LevelJinHardStarCount, LevelJinMareStarCount, ExclusiveCount, TreasureCount, HeroCount, QXCount,
          ZSCount, CardAllCount, ModeFreeNormalStarCount, ModeFreeHardStarCount, ModeFreeMareStarCount,
          ModeChallengeDefStarCount, ModeChallengeAtkStarCount, ModeChallengeFieldStarCount,
          ModeUnifyNormalCount, ModeUnifyHardCount, ModeUnifyMareCount, SignDay, ModeChallengeRushStarCount,
          Endless_wei, Endless_shu, Endless_wu, Endless_jin, Endless_qun, Endless_all);

// The columns of a task: how it comes into being and what completes it.
class TaskInfoBase : public DataInfo {
public:
    int taskId() const { return getIntVal("TaskID"); }
    bool bOpen() const { return getFlagVal("bShow"); }

    // These hide the readings of DataInfo, since tasks keep their text keys in other columns.
    const std::string& locName() const { return getStrVal("Name"); }
    const std::string& locDesc() const { return getStrVal("desc"); }
    std::string locNameDone() const { return getLocalText("Name"); }
    std::string locDescDone() const { return getLocalText("desc"); }

    std::string GenerateConditionType() const { return getTrimmedVal("GenerateConditionType"); }
    std::string CompleteConditionType() const { return getTrimmedVal("CompleteConditionType"); }
    const std::string& GenerateConditionParam() const { return getStrVal("GenerateConditionParam"); }
    const std::string& CompleteConditionParam() const { return getStrVal("CompleteConditionParam"); }
    // Nothing when the cell names no value.
    std::optional<ETaskGenerateConditionType> eGenerateConditionType() const {
        return base::ParseEnum<ETaskGenerateConditionType>(GenerateConditionType());
    }
    std::optional<ECompleteConditionType> eCompleteConditionType() const {
        return base::ParseEnum<ECompleteConditionType>(CompleteConditionType());
    }
};

}  // namespace Tavrin
