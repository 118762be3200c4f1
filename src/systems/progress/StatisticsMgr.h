#pragma once

#include "base/Lifetime.h"
#include "player/records/StatisticsInstInfo.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {

// Keeps the player's lifetime counters: counts game events as they happen, recounts after sign-in what the
// save can tell, and announces each change as (EStatisticsEvent, new value). It outlives accounts.
class StatisticsMgr : public base::Tracked {
public:
    StatisticsMgr();
    static StatisticsMgr& inst();

    void RegisterStatisticsEvent(DelEventCallback callback);
    void UnRegisterStatisticsEvent(const DelEventCallback& callback);
    void clear();
    void TriggerStatisticsEvent(EStatisticsEvent counter, int count);

    // Announces the value even when it was already stored.
    void StatisticsSet(EStatisticsEvent counter, int value);
    void StatisticsAdd(EStatisticsEvent counter, int amount);
    void StatisticsUpdateMax(EStatisticsEvent counter, int value);

    // Recounts the card and star counters from the save.
    void Check();

private:
    void Init();
    void Statistics_OnCostDiamond(const GameEventArgs& args);
    void Statistics_OnCostGold(const GameEventArgs& args);
    void Statistics_OnPassLevel(const GameEventArgs& args);
    void Statistics_OnCardLevelUp(const GameEventArgs& args);
    void Statistics_OnCardRankUp(const GameEventArgs& args);
    void Statistics_OnEquipRankUp(const GameEventArgs& args);
    void Statistics_OnGetNewTreasure(const GameEventArgs& args);
    void Statistics_OnGetNewCard(const GameEventArgs& args);
    void Statistics_OnUnifyEnd(const GameEventArgs& args);
    void Statistics_OnSign(const GameEventArgs& args);
    void Statistics_OnEndless(const GameEventArgs& args);

    EventCallback statisticsEventCallback_;
};

}  // namespace Tavrin
