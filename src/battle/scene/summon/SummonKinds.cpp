/*
 * Gives each kind of summoned object its way to the target. A kind may take its place or aim at
 * the launch, the dart already in Init, and TickOnMovement then moves it step by step until `move`
 * is cleared. The bullet and the dart strike from OnContact instead.
 */
#include "battle/scene/summon/SummonKinds.h"

#include <cmath>

#include "battle/units/AvatarBase.h"
#include "core/GameBehaviour.h"
#include "engine/Bezier.h"
#include "engine/physics/Navigation.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

using engine::Vec3;

// A steady speed in world units a second: the fall does not gain speed, and the row's own speed is
// not used.
constexpr float kFallSpeed = 9.8f;

}  // namespace

ENGINE_COMPONENT(AOEBehaviour);
ENGINE_COMPONENT(BulletBehaviour);
ENGINE_COMPONENT(DartBehaviour);
ENGINE_COMPONENT(FreeFallBehaviour);
ENGINE_COMPONENT(LineTraceBehaviour);
ENGINE_COMPONENT(ParabolaBehaviour);
ENGINE_COMPONENT(TraceBehaviour);

void AOEBehaviour::PostStartShoot() {
    Node().SetPosition(AimPoint());
}

void BulletBehaviour::OnContact(engine::Collider& other) {
    AvatarBehaviour* target = TouchedTarget(other);
    if (!target) return;
    OnHurt(target);
    if (Extra("penetrate") == "off") Die();
}

void DartBehaviour::Describe(engine::Fields& fields) {
    SummonBehaviourBase::Describe(fields);
    fields("verticalOffset", verticalOffset);
}

void DartBehaviour::Init(AvatarBase* caster, const SummonObjectParameters& start) {
    SummonBehaviourBase::Init(caster, start);
    if (IsDestroyed()) return;
    forward_ = engine::Normalized(skillPerfectTargetPos() + engine::kUp * verticalOffset - Node().Position());
    Node().SetForward(forward_);
}

void DartBehaviour::TickOnMovement() {
    // The direction stays as Init set it and `move` is not cleared, so a dart that touches nothing
    // flies on past the aimed point.
    Node().SetPosition(Node().Position() + forward_ * GetMovementWithTimeScale());
}

void DartBehaviour::OnContact(engine::Collider& other) {
    if (!TouchedTarget(other)) return;
    StartOnCaster("skillEffectCaster", false);
    Explore(Node().Position());
    Die();
}

void FreeFallBehaviour::TickOnMovement() {
    const Vec3 ground = skillPerfectTarget() ? skillPerfectTarget()->position() : skillPerfectTargetPos();
    // The height is read anew at each step, so a unit that rises or sinks is still met. The last
    // step may end a little below it.
    move = Node().Position().y >= ground.y;
    if (move) Node().SetPosition(Node().Position() - engine::kUp * GetMovementWithTimeScale(kFallSpeed));
}

void LineTraceBehaviour::PostStartShoot() {
    Unmirror();
    StartSpeedRamp();
    prevPos_ = AimPoint();
    TurnTo(prevPos_ - Node().Position());
}

void LineTraceBehaviour::TickOnMovement() {
    if (skillPerfectTarget()) prevPos_ = AimPoint();
    const Vec3 way = prevPos_ - Node().Position();
    const float step = GetMovementWithTimeScale();
    // Arrival goes by x alone. With a step of 0.2, a way of (3, 4) moves the object by (0.12,
    // 0.16), while a way of (0.1, 4) ends the flight.
    move = std::abs(way.x) > step;
    if (!move) return;
    TurnTo(way);
    Node().SetPosition(Node().Position() + engine::Normalized(way) * step);
}

void ParabolaBehaviour::Describe(engine::Fields& fields) {
    SummonBehaviourBase::Describe(fields);
    fields("gravityValue", gravityValue);
}

void ParabolaBehaviour::PostStartShoot() {
    if (const auto agent = GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
    gravityValue = -std::abs(gravityValue);
    const Vec3 way = skillPerfectTargetPos() - initPos;
    const float time = liveTime();
    // The speed that covers the way in `time` under gravity. A way of (6, 0), 2 seconds and a
    // gravity of -1 give (3, 1): 2 up and 2 down by the end.
    startVelocity_ = {way.x / time, (way.y - 0.5f * gravityValue * time * time) / time};
    curT_ = 0;
}

void ParabolaBehaviour::TickOnMovement() {
    const float delta = GameBehaviour::delt();
    curT_ += delta;
    const Vec3 velocity(startVelocity_.x, startVelocity_.y + gravityValue * curT_, 0);
    Node().SetPosition(Node().Position() + velocity * delta);
    // A target at or above the launch height meets the second test from the start, so the arc must
    // be falling before it can end.
    if (velocity.y < 0 && Node().Position().y <= skillPerfectTargetPos().y) move = false;
}

// The curve sets out in the direction that the caster faces.
void TraceBehaviour::PostStartShoot() {
    if (!pCaster() || !skillPerfectTarget()) return Die();
    StartSpeedRamp();
    end_ = AimPoint();
    totalDist_ = std::abs(end_.x - initPos.x);
    const float facing = Unmirror() ? -1 : 1;
    // For a flight to the right from x 2 to x 8, the control point is at x 8 and the launch
    // height, so the curve starts level and bends later.
    control_ = initPos + Node().Right() * (facing * totalDist_);
    duration_ = 0;
    PlaceAt(0);
}

void TraceBehaviour::TickOnMovement() {
    duration_ += engine::Time::SmoothDelta();
    // At speed 3 over 6 units, one second gives a share of 0.5. A distance of 0 cannot be divided
    // by and goes straight to the end.
    PlaceAt(totalDist_ > 0 ? engine::Clamp01(duration_ * speed() / totalDist_) : 1);
    move = std::abs(end_.x - Node().Position().x) > GetMovementWithTimeScale();
}

void TraceBehaviour::PlaceAt(float share) {
    Node().SetPosition(engine::Bezier(initPos, control_, end_, share));
    // The blend of the two legs is the direction of the curve at that share.
    TurnTo(engine::Lerp(control_ - initPos, end_ - control_, share));
}

}  // namespace Tavrin
