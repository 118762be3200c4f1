// The level components of the modes.
#pragma once

#include <optional>

#include "battle/scene/level/LevelComponentBase.h"
#include "engine/routines/Routine.h"

namespace Tavrin {

// Unify, free and endless levels.
class PVEComponent : public LevelComponentBase {
public:
    // Has the partner fight by itself, after a moment.
    engine::Routine TimeToFight() const;
};

// Story and challenge levels.
class StoryComponent : public PVEComponent {
public:
    // The goals of a level beside winning it.
    struct CombatTask {
        int passTime = 0;
        int keKill = 0;
        float leftHp = 0;
    };

    StoryComponent() { instType = eInstanceLevelType::story; }

    // Nothing unless the active level has a task.
    static std::optional<CombatTask> GetCurrCombatTask();
};

// A match against another player's hero, which ends when either hero falls.
class PVPComponent : public LevelComponentBase {
public:
    void OnAvatarDead(AvatarBase* avatar) override;
    void Leave(int result) override;
    // The average power of the opponent's spirits.
    int GetPower() const override;

    // Takes the opponent's hero into the match.
    void OnRemoteHeroCreated(AvatarBase* hero);
    engine::Routine TimeToFight() const;
};

}  // namespace Tavrin
