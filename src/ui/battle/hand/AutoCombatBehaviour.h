#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class LevelInfo;

// Plays the hand for the player, a step each second: pick a unit card, drop it once it is affordable, let go.
// It goes through the player's own selection and drop, so every rule of playing a card holds.
class AutoCombatBehaviour : public engine::Behaviour {
public:
    // Lasts from battle to battle.
    static bool AutoCombat();
    // The lane, from 1, that a roll from 1 to 100 chooses; 0 for none. The others share only part of a closed
    // lane's weight, so a high roll may miss.
    static int LaneForRoll(int roll, std::array<bool, 3> enabled);

    void SwitchAuto();
    // A level that allows no speed-up also switches automatic play off.
    void Reset(const LevelInfo* level = nullptr);

protected:
    void OnWake() override;

private:
    enum class AutoState { none, clickedItem, clickedWay };

    void CheckAuto();
    void setHeroByRandom();
    void putItem();

    AutoState autoState_ = AutoState::none;
    // By name, so that a card that has left the hand is simply not found.
    std::string selected_;
};

}  // namespace Tavrin
