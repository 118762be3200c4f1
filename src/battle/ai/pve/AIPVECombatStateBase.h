#pragma once

#include <string_view>

#include "battle/ai/pve/AIPVECombat.h"

namespace Tavrin {

// A state of AIPVECombat. A state owns its sub-states, of which at most one runs.
class AIPVECombatStateBase {
public:
    explicit AIPVECombatStateBase(AIPVECombat& ai) : pveAICombat(ai) {}
    AIPVECombatStateBase(const AIPVECombatStateBase&) = delete;
    virtual ~AIPVECombatStateBase() = default;

    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual void CustomUpdate() {
        if (subRunState) subRunState->CustomUpdate();
    }

protected:
    // Exits the running sub-state and enters `next`, which may be null.
    void SwitchTo(AIPVECombatStateBase* next) {
        if (subRunState) subRunState->ExitState();
        subRunState = next;
        if (next) next->EnterState();
    }

    AvatarBase& Unit() const { return pveAICombat.Unit(); }
    AvatarBase* Target() const { return pveAICombat.targetAvatar(); }
    float Setting(std::string_view key) const { return pveAICombat.TheAIData().GetFloatData(key); }
    // Rolls against the probability that the row gives under the key.
    bool Roll(std::string_view key) const { return AIPVECombat::InProbability(Setting(key)); }

    AIPVECombat& pveAICombat;
    AIPVECombatStateBase* subRunState = nullptr;
};

}  // namespace Tavrin
