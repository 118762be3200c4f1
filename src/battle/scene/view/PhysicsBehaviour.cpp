/*
 * Integrates a horizontal and a vertical speed by hand, with StartMove setting them and
 * CustomUpdate advancing them. The slide and the rise end separately: canHMove_ covers the slide,
 * and bEnable_ stays true until the slide is over and the unit is down. In a match against another
 * player the slide moves the object directly, and the height that counts is yOffset_ instead of
 * the agent's base offset.
 */
#include "battle/scene/view/PhysicsBehaviour.h"

#include <algorithm>

#include "battle/scene/pvp/SystemPvP.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"

namespace Tavrin {
namespace {

constexpr float kFallAcceleration = -45;
constexpr float kCeiling = 6;
constexpr float kSlowestSlide = 0.5f;
constexpr float kNearDistance = 20;

}  // namespace

void PhysicsBehaviour::OnStart() {
    initPosY_ = Node().Position().y;
}

void PhysicsBehaviour::Init() {
    // Binds once and keeps the unit. StartMove calls this too, so callers need not.
    if (!Avatar_) Avatar_ = AvatarBehaviour::GetAvatar(&Node());
}

void PhysicsBehaviour::StartMove(AvatarBase* caster, engine::Vec3 vDir, float fH, float fV, float t) {
    Init();
    if (!Avatar_ || Avatar_->IsDead()) return;
    if (t <= 0) return DebugManager::LogError("a force needs a duration.", &Node());

    // Remembers the direction of the push, so that one test on HSpeed_ * HSpeedSign_ works for
    // pushes and pulls alike.
    HSpeedSign_ = fH >= 0 ? 1 : -1;
    HSpeed_ = fH;
    VSpeed_ = fV;
    Dir_ = vDir;
    bEnable_ = canHMove_ = true;
    pausing = false;
    // A force of 6 over 2 seconds gives -3 per second, and one of -6 gives 3. Either way the speed
    // would reach 0 after 2 seconds, but the slide ends a little sooner, once it drops below
    // kSlowestSlide.
    aH_ = -fH / t;
    // A unit in the air keeps falling as it did.
    if (fV > 0 || Avatar_->Agent()->BaseOffset() <= 0) aV_ = -fV / t;
    casterTargetAvatar_ = caster;
}

void PhysicsBehaviour::StopMove() {
    canHMove_ = false;
    FlyDownImmediatly();
}

void PhysicsBehaviour::FlyDownImmediatly() {
    FlyDownImmediatlyCustom();
    aV_ = kFallAcceleration;
}

void PhysicsBehaviour::FlyDownImmediatlyCustom() {
    VSpeed_ = std::min(VSpeed_, 0.0f);
}

void PhysicsBehaviour::CustomUpdate() {
    if (!bEnable_ || pausing || !Avatar_) return;
    if (!Node().ActiveInHierarchy()) {
        // An object that is switched off loses its motion for good; switching it on again does not
        // resume it.
        bEnable_ = false;
        return;
    }

    const float seconds = GameBehaviour::delt();
    if (canHMove_) Slide(seconds);
    Rise(seconds);

    HSpeed_ += aH_ * seconds;
    if (HSpeed_ * HSpeedSign_ < kSlowestSlide) canHMove_ = false;
    const bool inAir = GameManager::pvpSys().pvpLevel ? yOffset_ != 0 : Avatar_->Agent()->BaseOffset() != 0;
    bEnable_ = canHMove_ || inAir;
}

void PhysicsBehaviour::Slide(float seconds) {
    // The vertical part of the direction is dropped, since Rise handles the height. Dir_ is not
    // normalized, so its length scales the speed.
    const engine::Vec3 step = engine::Vec3(Dir_.x, 0, Dir_.z) * HSpeed_ * seconds;
    if (GameManager::pvpSys().pvpLevel) {
        Node().Translate(step);
    } else {
        Avatar_->Agent()->MoveTo(Avatar_->position() + step, kNearDistance);
    }
}

void PhysicsBehaviour::Rise(float seconds) {
    MovementAgent& agent = *Avatar_->Agent();
    // Above the ceiling the upward speed is cut to 0, and the fall begins from there.
    if (agent.BaseOffset() > kCeiling) FlyDownImmediatlyCustom();
    agent.SetBaseOffset(std::max(agent.BaseOffset() + VSpeed_ * seconds, 0.0f));
    VSpeed_ += aV_ * seconds;
    // Once the rise is used up, the fixed fall replaces the slowing that StartMove worked out from
    // its duration.
    if (VSpeed_ <= 0) aV_ = kFallAcceleration;
}

void PhysicsBehaviour::SetPvpPosYOffset(double offset) {
    offset = std::max(offset, 0.0);
    engine::Vec3 position = Node().Position();
    // Takes out the old offset before adding the new, which keeps any other change in height. At y
    // 3 with an old offset of 2, a new one of 0.5 gives 1.5. The result never goes below the
    // height at the start.
    position.y = static_cast<float>(std::max(position.y - yOffset_ + offset, initPosY_));
    Node().SetPosition(position);
    yOffset_ = offset;
}

void PhysicsBehaviour::OnContact(engine::Collider& other) {
    // Ends the slide alone; a unit in the air still has to come down.
    if (casterTargetAvatar_ && other.Node().IsWithin(casterTargetAvatar_->Owner())) canHMove_ = false;
}

}  // namespace Tavrin
