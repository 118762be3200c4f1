/*
 * Plays the row's animation names on the owner, freezes the owner, or scales its animation speed.
 * The names are split once at construction, and a start then takes one of two paths: a cast simply
 * plays them, while a hit may also turn the target and strip effects from it. Pause and speed act
 * on settings of the owner that outlive the effect, so their ends must put those back.
 */
#include "battle/units/effects/objects/AnimationEffects.h"

#include <cmath>

#include "battle/ai/ComponentAI.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/PhysicsBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/effects/objects/CombatEffects.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

// Rounding must not leave a unit a little off its own speed.
constexpr float kSpeedSnap = 0.01f;

void ShowBreak(AvatarBase& target) {
    const std::string path = std::string(Utility::sParticlePrefabsPath) + "Common/Daduan";
    target.Behaviour()->Effect(nullptr, path, "", 1, 0);
    target.GetSkillComponent()->RemoveAllEffetByBreak();
}

// A zero direction, as between two units on one spot, gives nothing to face, so the target keeps
// its facing.
void TurnTowards(AvatarBase& target, const AvatarBase& caster) {
    const engine::Vec3 direction = engine::Normalized(caster.position() - target.position());
    if (target.Owner() && direction != engine::kZero) target.Owner()->SetForward(direction);
}

}  // namespace

SkillEffectAnimation::SkillEffectAnimation(SkillEffectBase& parent) : SkillEffectObject(parent) {
    Utility::String2Infos_6(Row().getStrVal("animation"), animStrList_);
}

void SkillEffectAnimation::EffectStart() {
    // A hit can end this very effect, which then forgets both.
    AvatarBase& target = *Target();
    // Fixed before the loop, so that all names take the same path even if a hit ends the effect
    // midway.
    const bool ownCast = Parent().IsCaster();
    for (size_t index = 0; index < animStrList_.size() && AvatarBase::IsValid(&target); ++index) {
        if (ownCast) {
            Play(target, index);
            target.Agent()->AnimSetBool("UseSkill", true);
        } else if (!target.IsDead() && Caster() && Caster()->Owner()) {
            ReactToHit(target, *Caster(), index);
        }
    }
}

// The first name plays at once and later ones queue behind it: of three names, one is played and
// two are queued.
void SkillEffectAnimation::Play(AvatarBase& unit, size_t index) const {
    if (index == 0) {
        unit.PlayAnimation(animStrList_[index]);
    } else {
        unit.GetActionComponent()->AddAnimationInQueToPlay(animStrList_[index]);
    }
}

void SkillEffectAnimation::ReactToHit(AvatarBase& target, AvatarBase& caster, size_t index) const {
    ComponentSkill& skills = *target.GetSkillComponent();
    // A unit in the middle of an unbroken skill is not interrupted: it skips the animation, the
    // turn and the removal of effects, and gets only the speed reset and the flash below.
    if (!skills.IsSkillUsing() || skills.skillbeBroken) {
        if (skills.skillbeBroken && !target.IsHero() && !target.IsSummonAvatar) ShowBreak(target);
        Play(target, index);
        TurnTowards(target, caster);
        skills.OnHitted(&caster);
        skills.RemoveAllEffetByHitted();
    }
    target.GetActionComponent()->SetAnimSubSpeedForAnimEvent(1);
    if (target.Behaviour()) target.Behaviour()->HitFlash(kHitFlashSeconds);
}

void skillEffectAnimPause::SetPaused(bool paused) const {
    // Start and end test the same cell, so a row that froze nothing also releases nothing.
    if (Row().getFloatVal("pause") <= 0) return;
    AvatarBase& target = *Target();
    if (target.IsHero()) target.GetCtrlComponent()->AnimEffectPause(paused);
    target.GetActionComponent()->SetAnimGlobalSpeed(paused ? 0 : 1);
    if (target.physicBehaviour) target.physicBehaviour->pausing = paused;
    target.GetAIComponent()->PauseAI(paused);
    if (paused) target.Agent()->StopMove();
}

void skillEffectAnimSpeed::EffectStart() {
    const float factor = Row().getFloatVal("animSpeed");
    // A factor of 0 must not get into the product, because the end divides by it.
    if (factor <= 0 || factor == 1) return;
    ComponentAction& action = *Target()->GetActionComponent();
    // Two starts with 1.5 make this 2.25. Dividing by it at the end leaves the factors of other
    // effects in place.
    applied_ *= factor;
    action.SetAnimSubSpeedForSpeedChange(action.AnimSubSpeedForSpeedChange() * factor);
}

void skillEffectAnimSpeed::EffectEnd(bool) {
    if (applied_ == 1) return;
    ComponentAction& action = *Target()->GetActionComponent();
    const float speed = action.AnimSubSpeedForSpeedChange() / applied_;
    // A result of 1.005 becomes exactly 1, while 1.5 left by another effect is kept.
    action.SetAnimSubSpeedForSpeedChange(std::abs(speed - 1) <= kSpeedSnap ? 1 : speed);
}

}  // namespace Tavrin
