/*
 * Tracks whether a unit is active, broken or dead, and which skill states are on it, as bits of
 * one mask. Adding a state tests it against the active ones, removes those it replaces, sets its
 * bit, then changes AI, faction or blackboard and shows an effect. Removing clears the bit first
 * and then reverses those changes. Death and revival wipe the mask without reversing anything, so
 * whatever needs undoing has to be undone before that.
 */
#include "battle/units/components/ComponentState.h"

#include <algorithm>

#include "battle/ai/ComponentAI.h"
#include "battle/ai/combat/AITavrinCombat.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "kit/animation/Animator.h"

namespace Tavrin {
namespace {

using eState = SkillStateInfo::eState;
using eFaction = FactionInfo::eFaction;

constexpr int kCorpseAvoidancePriority = 97;
constexpr float kStateEffectSeconds = 100;
constexpr float kFlameSeconds = 99999;

// Each state is a bit of its own, which lets activeStates_ hold several at once.
constexpr std::uint32_t Bits(eState state) {
    return static_cast<std::uint32_t>(state);
}

// A retreat is fear that is not shown.
constexpr eState Stored(eState state) {
    // The two share fear's bit, so adding one while the other is active succeeds without applying
    // anything, and removing either clears that bit.
    return state == eState::retreat ? eState::fear : state;
}

bool ShowsEffect(eState state) {
    constexpr eState kShown[] = {eState::coma,  eState::fear,  eState::sleep, eState::crazy,
                                 eState::rebel, eState::taunt, eState::still};
    return std::ranges::count(kShown, state) > 0;
}

// While one of these lasts, the combat AI is held to its default skill; ApplyState sets the limit
// and UndoState lifts it.
bool LimitsToDefaultSkill(eState state) {
    return state == eState::crazy || state == eState::taunt || state == eState::still;
}

// The AI that takes the unit over while the state lasts, or null.
const char* SkillStateAI(eState state) {
    // These names go to SetTempAI. UndoState asks again to learn whether there is a temporary AI
    // to remove, so both see the same list.
    if (state == eState::coma || state == eState::sleep) return "idle";
    return state == eState::fear ? "retreat" : nullptr;
}

void ShakeCamera() {
    for (const auto& camera : engine::Scene::Get().FindWithTag("MainCamera")) {
        if (const auto animator = camera->GetComponent<kit::Animator>()) animator->SetTrigger("Shake");
    }
}

}  // namespace

bool ComponentState::Initialize(AvatarBase* unit) {
    ComponentEvent& events = *unit->GetEventComponent();
    events.AddListener<eLocalEvent::dead>({this, &ComponentState::ChangeAvatarStateToDead});
    events.AddListener<eLocalEvent::damaged>({this, &ComponentState::OnDamageState});
    return ComponentBase::Initialize(unit);
}

void ComponentState::OnDestroy() {
    // The listeners point at this component, so they must be gone before it is.
    GetAvatar()->GetEventComponent()->RemoveAllOf(*this);
    // The effects that end next have nothing left to undo.
    ClearSkillState();
}

void ComponentState::ChangeAvatarStateTo(eAvatarState state) {
    // Dead refuses every change and a repeated state is ignored, so a second death event does not
    // present the death again.
    if (state == avatarState_ || avatarState_ == eAvatarState::Dead) return;
    // Stored before the presentation, so that what it calls already finds the unit dead.
    avatarState_ = state;
    if (state == eAvatarState::Dead) PresentDeath();
    if (state == eAvatarState::Broken) PresentBroken();
}

void ComponentState::ChangeAvatarStateToDead(bool /*quicklyDead*/) {
    // The mask is cleared only afterwards: an effect that ends during PresentDeath still finds its
    // bit set, and RemoveSkillState can undo it.
    ChangeAvatarStateTo(eAvatarState::Dead);
    ClearSkillState();
}

void ComponentState::ChangeToAvatarToRelive() {
    GetAvatar()->GetEventComponent()->Broadcast<eLocalEvent::revive>();
    // Written directly, because ChangeAvatarStateTo never leaves Dead. The revive listeners have
    // run by now and saw the earlier state.
    avatarState_ = eAvatarState::Active;
    ClearSkillState();
}

// There is no death animation: the corpse freezes and fades.
void ComponentState::PresentDeath() {
    AvatarBase& unit = *GetAvatar();
    // Only here does a corpse get a priority of its own and lose its collider; the local hero
    // keeps both as they were.
    if (!unit.IsLocalHero() && GameManager::LevelSys().IsMonsterInstLevel()) {
        unit.Agent()->avoidancePriority = kCorpseAvoidancePriority;
        if (unit.sphereCollider) unit.sphereCollider->SetEnabled(false);
    }
    unit.Agent()->StopMove();
    unit.GetAIComponent()->OnDead();

    ComponentSkill& skills = *unit.GetSkillComponent();
    skills.ResetAllPSkill();
    skills.RemoveAllEffetByDead();
    skills.OnHittedEnd();
    skills.EndSkill();

    unit.OnDead(false);
    // The rest is for buildings. The camera shakes even when the unit has no view to show the
    // explosion on.
    if (!unit.IsBuilding()) return;
    if (const auto& view = unit.Behaviour()) {
        view->Effect2d(nullptr, "Prefab/Effect/bomb", engine::kZero, "", "", {0, 0}, 0, 1, false);
    }
    ShakeCamera();
}

void ComponentState::PresentBroken() {
    AvatarBase& unit = *GetAvatar();
    if (!unit.IsHomeBuilding() || !unit.Behaviour()) return;
    unit.PlayAnimation(ComponentAction::animName_Broken);
    unit.Behaviour()->Effect2d(nullptr, "Prefab/Effect/Flame", engine::kZero, "", "root", {0, 0},
                               kFlameSeconds, 1, false);
}

bool ComponentState::IsInSkillState(eState state) const {
    // All bits of the state must be set: with a mask of 0110, asking for 0010 gives true and 1000
    // false.
    return (activeStates_ & Bits(state)) == Bits(state);
}

bool ComponentState::CanAddSkillState(eState state) const {
    // The whole mask is passed as one value, so a single call tests the new state against every
    // active one.
    return !SkillStateInfo::HasCannotOverlapState(static_cast<eState>(activeStates_), state);
}

bool ComponentState::AddSkillState(eState state, SkillEffectBase* effect) {
    const eState stored = Stored(state);
    // A second effect with the same state succeeds but is not applied, so its caster is ignored.
    // Nothing counts the effects, and the first removal ends the state for all of them.
    if (IsInSkillState(stored)) return true;
    if (!CanAddSkillState(stored)) return false;

    // Replaced states must be undone before the new one is applied. If rebel replaces crazy on a
    // player unit, the undo brings back player, and rebel then saves player and sets evil. The
    // other way round, rebel would save crazy's faction as the one to return to.
    ClearAllOverlap(stored);
    activeStates_ |= Bits(stored);
    ApplyState(stored, effect);
    // Asks about the state as passed in, not as stored, which is why a retreat shows nothing.
    if (ShowsEffect(state)) ShowStateEffect(state);
    return true;
}

void ComponentState::RemoveSkillState(eState state) {
    const eState stored = Stored(state);
    if (!IsInSkillState(stored)) return;
    // Cleared before the undo, so that the AI it restarts no longer finds the state active.
    activeStates_ &= ~Bits(stored);
    UndoState(stored);
    HideStateEffect(state);
}

// Nothing replaces `super`, the lowest bit.
void ComponentState::ClearAllOverlap(eState newState) {
    // The shift pushes the highest bit out of the unsigned value, which leaves 0 and ends the
    // loop.
    for (std::uint32_t bit = Bits(eState::super) << 1; bit != 0; bit <<= 1) {
        const auto old = static_cast<eState>(bit);
        if (IsInSkillState(old) &&
            SkillStateInfo::GetRelation(old, newState) == SkillStateInfo::eStateRelation::overlap) {
            RemoveSkillState(old);
        }
    }
}

void ComponentState::ApplyState(eState state, SkillEffectBase* effect) {
    ComponentAI& ai = *GetAvatar()->GetAIComponent();
    ComponentFaction& faction = *GetAvatar()->GetFactionComponent();
    AIUserData& blackboard = ai.UserData();

    if (LimitsToDefaultSkill(state)) LimitToDefaultSkill(true);
    if (const char* tempAI = SkillStateAI(state)) {
        blackboard.ClearTargetAvatar();
        ai.SetTempAI(tempAI);
        // Starts the AI just set; the target was cleared first so that it does not carry over.
        ai.OnPostInit();
    } else if (state == eState::rebel) {
        oldFaction_ = faction.CurEFunction();
        // Both tests read the saved faction. Reading the current one again would turn player into
        // evil and straight back into player. A unit of any other faction keeps its side.
        if (oldFaction_ == eFaction::player) faction.SetFaction(base::EnumName(eFaction::evil));
        if (oldFaction_ == eFaction::evil) faction.SetFaction(base::EnumName(eFaction::player));
        blackboard.ClearTargetAvatar();
    } else if (state == eState::crazy) {
        oldFaction_ = faction.CurEFunction();
        faction.SetFaction(base::EnumName(eFaction::other));
        blackboard.ClearTargetAvatar();
        blackboard.ClearSkill();
    } else if (state == eState::taunt) {
        blackboard.ClearTargetAvatar();
        // Without an effect there is no caster to name, and the reference is set to null.
        blackboard.SetSneeredEnemyRef(effect ? effect->GetCasterAvatar() : nullptr);
    }
}

void ComponentState::UndoState(eState state) {
    ComponentAI& ai = *GetAvatar()->GetAIComponent();
    if (LimitsToDefaultSkill(state)) LimitToDefaultSkill(false);
    if (state == eState::taunt) ai.UserData().ClearAISneerCombatData();

    const bool changedSides = state == eState::rebel || state == eState::crazy;
    // The old side returns before the AI restarts below, so that it does not begin on the wrong
    // one.
    if (changedSides) GetAvatar()->GetFactionComponent()->SetFaction(base::EnumName(oldFaction_));
    // States also end at death, which must not start a corpse's AI again.
    if ((changedSides || SkillStateAI(state)) && !IsDead()) {
        ai.UnsetTempAI();
        ai.OnPostInit();
    }
}

void ComponentState::LimitToDefaultSkill(bool limited) {
    AIBase* behaviour = GetAvatar()->GetAIComponent()->FindAI(AIBase::eAIType::tavrinCombat);
    // The cast of a null pointer is null, so a unit without this combat AI is skipped.
    if (auto* combat = dynamic_cast<AITavrinCombat*>(behaviour)) combat->SetDefaultSkillOnly(limited);
}

void ComponentState::ShowStateEffect(eState state) {
    const auto& view = GetAvatar()->Behaviour();
    if (!view) return;
    const auto keep = [this, state](EffectBehaviour* shown) {
        if (!shown) return;
        // If a state ends and returns while its first effect is loading, two nodes arrive.
        // Dropping the earlier one leaves a single node per state, which HideStateEffect can find.
        HideStateEffect(state);
        stateEffects_[state] = &shown->Node();
        // The state may have ended while its effect was loading.
        if (!IsInSkillState(state)) HideStateEffect(state);
    };
    view->Effect({this, keep}, "Prefab/Effect/" + base::EnumName(state), "title", 1, kStateEffectSeconds);
}

void ComponentState::HideStateEffect(eState state) {
    // Does nothing for a state without a stored node, so RemoveSkillState can call it for any
    // state.
    if (const auto shown = stateEffects_.extract(state)) engine::Destroy(shown.mapped());
}

// A direct hit wakes a sleeper; poison does not.
void ComponentState::OnDamageState(AvatarBase* /*caster*/, int damageSource) {
    using Source = SkillEffectInfo::eEffectDamageSource;
    const auto source = static_cast<Source>(damageSource);
    if (source == Source::none || source == Source::immed) RemoveSkillState(eState::sleep);
}

}  // namespace Tavrin
