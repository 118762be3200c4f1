#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "battle/units/BattleEnums.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The world boss: one for each of certain days of the week, to be fought a limited number of times a day.
class SystemWorldBoss : public SystemBase {
public:
    // Only the first call acts. A missing setting is logged and leaves the boss closed.
    void Init();

    // Today's NPC; 0, after an error, on a day without one.
    int GetBossId() const;
    static int GetLevelId();
    bool CanFightBoss() const;
    // The last fight was on another day.
    static bool CanResetTimes();
    static int GetEnemyPower();

    // Enters the boss's level, if the level table has it.
    void ReqChallengeAnimal() const;
    void ReqWorldBoassInfo();
    void ReqTop3();
    // Throws, after applying the changes, when the reply names no element.
    void OnResWorldBoassInfo(const base::Json& reply);
    // The best three are not kept.
    void OnResReqTop(const base::Json&) {}

    // These prepare the active level component, if there is one: with the boss, and with its element.
    void PostOpenPanel() const;
    void PostEnter() const { SetFEData(); }
    void SetFEData() const;

    int MaxTimes = 0;
    int ReqLevel = 0;
    // By day of the week, from Monday as 1 to Sunday as 7.
    base::OrderedMap<int, int> FightDaysDict;
    base::OrderedMap<int, int> LevelIdDict;
    eFiveElement BossFE = eFiveElement::none;

private:
    bool bInit_ = false;
};

}  // namespace Tavrin
