#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/scene/spawn/EnemyArmy.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarBase;
class LevelInfo;

// Plays the enemy's side of a lane battle. It plans an attack on one to three lanes, gathers energy until it
// can pay for it, sends it, and plans the next.
class TavrinSpawnerBehaviour : public engine::Behaviour {
public:
    void OnLevelStart(const std::string& levelName);
    void OnLevelEnd();
    void Reset();

    // The row in use; an endless level takes another every 45 seconds.
    const std::shared_ptr<TavrinSpawnerInfo>& info() const { return info_; }
    // The energy gathered, and the cost of the planned attack.
    float fei() const { return fei_; }
    float needFei() const { return needFei_; }
    // The lanes of the planned attack, in marching order; 0 where no lane was left.
    const std::vector<int>& wayIds() const { return wayIds_; }

protected:
    void OnDestroy() override { OnLevelEnd(); }

private:
    void OnAvatarDead(AvatarBase* unit);
    void ReadRow();
    void TakeUpEndlessPeriod();

    // False when the row has no group to send.
    bool PrepareAttack();
    int DrawWaysCount() const;
    std::vector<int> DrawWays(int count) const;

    engine::Routine RunBudget();
    engine::Routine Gather();
    engine::Routine Attack();
    engine::Routine March(EnemyArmy::Units units, int wayId);

    std::shared_ptr<LevelInfo> levelInfo_;
    std::shared_ptr<TavrinSpawnerInfo> info_;
    EnemyArmy army_;
    bool listening_ = false;
    bool reportedNoGroup_ = false;

    float fei_ = 0;
    float feiDelta_ = 0;
    float feiDeltaAdd_ = 0;

    float needFei_ = 0;
    std::vector<int> wayIds_;
    std::vector<std::pair<int, EnemyArmy::Units>> spawnAvatars_;
    // The lanes whose units are still coming out.
    int spawningCount_ = 0;

    // The rows of an endless level by number, the next number, and the period last taken up.
    base::OrderedMap<int, std::shared_ptr<TavrinSpawnerInfo>> infos_;
    int curInfoIdx_ = 1;
    int prevMin_ = -1;
};

}  // namespace Tavrin
