#pragma once

#include <string>

#include "player/records/InstInfo.h"

namespace Tavrin {

// The lifetime counters. The numbers are keys in players' saves, and achievements refer to the names.
BASE_ENUM(EStatisticsEvent, CostDiamond = 2, CostGold, HeroStar1Count, HeroStar2Count, HeroStar3Count,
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
          Endless_wei, Endless_shu, Endless_wu, Endless_jin, Endless_qun, Endless_all, End);

// The stored value of one counter. The game counts through StatisticsMgr, which also tells the achievements.
class StatisticsInstInfo : public InstInfo, public SaveRecord<StatisticsInstInfo, StatisticsInst> {
public:
    std::string name() const { return base::EnumName(static_cast<EStatisticsEvent>(id())); }
    int count() const { return getIntVal("count"); }
    void SetCount(int value);

    static Ptr byID(int id) { return Find(id); }
    static int GetStatisticsCount(EStatisticsEvent counter);
    // Adds the record when it is missing.
    static void SetStatisticsInstInfo(EStatisticsEvent counter, int value);
};

}  // namespace Tavrin
