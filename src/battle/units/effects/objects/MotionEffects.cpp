/*
 * Moves, turns and resizes units for skill effects, mostly by handing the work to a behaviour
 * component on the unit's scene object. Bounce and hit-back get or add that component when the
 * effect starts and look it up again when it ends, so they keep no handle in between. Force picks
 * a knock or a flight from the size of its parsed cell and has no end step. Rotation turns the
 * body a little on each update, while the scale effect holds its assist from start to end.
 * Teleport sets the position once.
 */
#include "battle/units/effects/objects/MotionEffects.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/BounceBehaviour.h"
#include "battle/scene/view/CurveForceBehaviour.h"
#include "battle/scene/view/HitBackBehaviour.h"
#include "battle/scene/view/PhysicsBehaviour.h"
#include "battle/scene/view/ScaleBehaviourAssist.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/physics/Navigation.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

using engine::Vec3;

// The number of entries in the parsed cell alone chooses between a knock and a flight, so with any
// other count the effect moves nothing.
constexpr size_t kKnockEntries = 3;
constexpr size_t kFlingEntries = 4;
// How far along a flight its highest point lies.
constexpr float kFlingPeakShare = 0.3f;
constexpr int kRightAxis = 1;
constexpr int kUpAxis = 2;

// Interrupts an enemy, and gives the behaviour that moves it away from the caster; null without a body.
template <class Motion>
engine::Ref<Motion> BeginShove(AvatarBase& target, const EffectCasterData& casterData) {
    if (ComponentFaction::IsEnemy(target.GetFactionComponent()->CurFaction(), casterData.casterFaction)) {
        target.GetSkillComponent()->CancelSkill();
    }
    // The skill is cancelled before this check, so an enemy without a body is still interrupted.
    if (!target.Owner()) return nullptr;
    const engine::Ref<Motion> motion = target.Owner()->GetOrAddComponent<Motion>();
    // Written on every start, because a component left from an earlier shove is reused.
    motion->casterPosition = casterData.caster()->position();
    return motion;
}

// Unlike BeginShove, this adds no component, so ending an effect on a unit that has none does
// nothing.
template <class Motion>
engine::Ref<Motion> MotionOf(const AvatarBase& unit) {
    return unit.Owner() ? unit.Owner()->GetComponent<Motion>() : nullptr;
}

}  // namespace

void SkillEffectBounce::EffectStart() {
    if (const auto bounce = BeginShove<BounceBehaviour>(*Target(), Parent().casterData())) {
        // The row gives battle distance, and the division turns it into scene units.
        bounce->StartBounce(Row().getFloatVal("bounce") / kBattleDistancePerUnit, Parent().DurTime());
    }
}

void SkillEffectBounce::EffectEnd(bool) {
    if (const auto bounce = MotionOf<BounceBehaviour>(*Target())) bounce->StopBounce();
}

void SkillEffectHitBack::EffectStart() {
    if (const auto hitBack = BeginShove<HitBackBehaviour>(*Target(), Parent().casterData())) {
        hitBack->castSelf = Parent().IsCaster();
        hitBack->StartHitBack(Row().getFloatVal("hitBack") / kBattleDistancePerUnit, Parent().DurTime());
    }
}

void SkillEffectHitBack::EffectEnd(bool) {
    if (const auto hitBack = MotionOf<HitBackBehaviour>(*Target())) hitBack->StopHitBack();
}

SkillEffectForce::SkillEffectForce(SkillEffectBase& parent) : SkillEffectObject(parent) {
    Utility::String2Infos_9(Row().getStrVal("force"), dict_);
}

void SkillEffectForce::EffectStart() {
    AvatarBase& target = *Target();
    // Both kinds of force read the caster's position, and a flight also needs its scene object to
    // place the landing point.
    if (target.IsBoss() || !target.Owner() || !Caster() || !Caster()->Owner()) return;
    const auto physics = target.physicBehaviour ? target.physicBehaviour : MotionOf<PhysicsBehaviour>(target);
    if (!physics) return;
    // A flight still under way is dropped first, so that it does not go on steering the unit
    // against the new force.
    if (const auto flight = MotionOf<CurveForceBehaviour>(target)) flight->deleteThis();

    if (dict_.size() == kKnockEntries) {
        Knock(target, *physics);
    } else if (dict_.size() == kFlingEntries) {
        physics->StopMove();
        Fling(target);
    }
}

void SkillEffectForce::Knock(AvatarBase& target, PhysicsBehaviour& physics) const {
    const auto& running = target.GetSkillComponent()->GetUsingSkill();
    const int hittedPrior = Parent().exrData() ? Parent().exrData()->hittedPrior : 0;
    // A running skill of equal or higher priority cancels only the "y" part of the knock. With
    // hittedPrior 3, a skill of hitPrior 3 gives 0 for "y", and one of hitPrior 2 lets the row's
    // value through. "x" applies either way.
    const bool standsFirm = running && running->exrData()->hitPrior >= hittedPrior;
    // Points from the target to the caster.
    const Vec3 direction = engine::Normalized(Caster()->position() - target.position());
    physics.StartMove(Caster(), direction, dict_.ValueOr("x"), standsFirm ? 0 : dict_.ValueOr("y"),
                      dict_.ValueOr("t"));
}

void SkillEffectForce::Fling(AvatarBase& target) const {
    const Vec3 start = target.position();
    const float casterHeight = Caster()->position().y;
    // "x" and "z" run along the caster's own axes, so the landing point turns with the caster.
    const Vec3 end = Utility::GetClosePos(
        Caster()->Owner()->TransformPoint({dict_.ValueOr("x"), casterHeight, dict_.ValueOr("z")}));
    Vec3 peak = engine::Lerp(start, end, kFlingPeakShare);
    // Replaces the interpolated height. With the target at height 1, the caster at 3 and "y" 2,
    // the peak is at 5, above both.
    peak.y = std::max(start.y, casterHeight) + dict_.ValueOr("y");

    // Must be read before the next line switches the collider off, because the flight is handed
    // the earlier state.
    const bool colliderWasOn = target.EnableAgentCollider();
    target.SetEnableAgentCollider(false);
    target.Owner()->AddComponent<CurveForceBehaviour>()->StartUseForce(start, peak, end, dict_.ValueOr("v"),
                                                                       engine::Distance(start, end),
                                                                       target.Behaviour(), colliderWasOn);
}

SkillEffectRotateForce::SkillEffectRotateForce(SkillEffectBase& parent) : SkillEffectObject(parent) {
    parent.AddAssist(this);
    Utility::String2Infos_9(Row().getStrVal("rotateForce"), dict_);
}

void SkillEffectRotateForce::Update() {
    // The target is set by EffectStart and cleared by Initialize, so updates outside that span do
    // nothing.
    if (!target_ || target_->IsDead() || !target_->Owner()) return;
    // A row without "axis" turns about the up axis.
    const int axisNumber = base::TruncateToInt(dict_.ValueOr("axis", kUpAxis));
    const auto& navigation = target_->Agent()->NavAgent();
    // A navigating unit must stay upright.
    if (axisNumber != kUpAxis && navigation && navigation->Enabled()) return;

    const Vec3 axis = axisNumber == kRightAxis ? engine::kRight
                      : axisNumber == kUpAxis  ? engine::kUp
                                               : engine::kForward;
    // Scaling by the frame time makes the speed a rate per second: 90 over a frame of 0.02 seconds
    // turns by 1.8.
    const auto turn =
        engine::Quat::AngleAxis(dict_.ValueOr("rotateSpeed") * engine::Time::SmoothDelta(), axis);
    engine::SceneObject& body = *target_->Owner();
    // The order of the product picks the axes: the turn on the right goes about the unit's own
    // axes, on the left about the world's.
    body.SetRotation(dict_.ValueOr("Space") == 1 ? body.Rotation() * turn : turn * body.Rotation());
}

void SkillEffectScaleMotion::EffectStart() {
    if (Target()->IsDead() || !Target()->Behaviour()) return;
    const std::string& cell = Row().getStrVal("scaleMotion");
    const std::vector<std::string> parts = base::Split(cell, '|');
    const std::optional<float> scale = base::ParseFloat(parts.front());
    const std::optional<float> seconds = base::ParseFloat(parts.back());
    // The count matters even when both numbers parse: a lone "2" is its own front and back, yet it
    // is rejected.
    if (parts.size() != 2 || !scale || !seconds)
        return DebugManager::LogError("scaleMotion is incorrect: " + cell);
    assist_ = std::make_shared<ScaleBehaviourAssist>();
    assist_->ScaleByStart(Target()->Behaviour(), *scale, *seconds);
}

void SkillEffectScaleMotion::EffectEnd(bool overrideEnd) {
    // Emptying the member first makes a second end, or an end after a rejected start, do nothing.
    const auto assist = std::exchange(assist_, nullptr);
    if (!assist) return;
    // An overridden effect destroys its assist at once instead of starting the closing scale step.
    if (overrideEnd) {
        assist->DestroyThis();
    } else {
        assist->ScaleByEnd();
    }
}

void SkillEffectTeleport::EffectStart() {
    AvatarBase& target = *Target();
    if (!target.Owner() || target.IsDead()) return;
    // The agent collider is off while the position is set, so the jump is made without it.
    target.SetEnableAgentCollider(false);
    target.Owner()->SetPosition(Utility::CaculateAvatarAroundPos(target.position(), Row().teleport()));
    target.SetEnableAgentCollider(true);
}

}  // namespace Tavrin
