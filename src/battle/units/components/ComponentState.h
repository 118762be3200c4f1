#pragma once

#include <cstdint>
#include <map>

#include "battle/units/components/ComponentBase.h"
#include "data/records/battle/FactionInfo.h"
#include "data/records/skill/SkillStateInfo.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace Tavrin {

class SkillEffectBase;

// A unit's life state, and the skill states (coma, fear, taunt...) that effects have put on it.
class ComponentState : public ComponentBase {
public:
    using eAvatarState = Tavrin::eAvatarState;
    using eState = SkillStateInfo::eState;

    bool Initialize(AvatarBase* unit) override;
    void OnDestroy() override;

    eAvatarState GetAvatarState() const { return avatarState_; }
    // Only ChangeToAvatarToRelive leads out of Dead.
    void ChangeAvatarStateTo(eAvatarState state);
    void ChangeAvatarStateToDead(bool quicklyDead);
    void ChangeToAvatarToRelive();

    // False when an active state refuses the new one. `effect` brings it, and may be null.
    bool AddSkillState(eState state, SkillEffectBase* effect);
    void RemoveSkillState(eState state);
    // Forgets every state without undoing what it did.
    void ClearSkillState() { activeStates_ = 0; }
    bool IsInSkillState(eState state) const;
    bool CanAddSkillState(eState state) const;

    bool CanBeHurt() const { return !IsInSkillState(eState::super); }
    bool CanBeHeal() const { return !IsInSkillState(eState::frail); }
    bool CanUseSkill() const { return !IsInSkillState(eState::coma) && !IsInSkillState(eState::sleep); }
    bool CanUsePSkill() const { return CanUseSkill() && !IsInSkillState(eState::still); }

private:
    void OnDamageState(AvatarBase* caster, int damageSource);
    void PresentDeath();
    void PresentBroken();
    void ClearAllOverlap(eState newState);
    void ApplyState(eState state, SkillEffectBase* effect);
    void UndoState(eState state);
    void LimitToDefaultSkill(bool limited);
    void ShowStateEffect(eState state);
    void HideStateEffect(eState state);

    eAvatarState avatarState_ = eAvatarState::Active;
    std::uint32_t activeStates_ = 0;
    std::map<eState, engine::Ref<engine::SceneObject>> stateEffects_;
    FactionInfo::eFaction oldFaction_ = FactionInfo::eFaction::none;
};

}  // namespace Tavrin
