#pragma once

#include "base/EnumNames.h"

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

// A task is completed by the counter that its condition names. `End` names none.
using ECompleteConditionType = EStatisticsEvent;

}  // namespace Tavrin
