/*
 * Keeps an object on the ground while its animation plays, then flies it to a unit and gives that
 * unit mana. Init names the unit, TickUpdate counts the wait down and afterwards steers once per
 * call, and Arrive ends the object. While a pvpLevel is set, OnUpdate stands aside and TickUpdate
 * has to be called from elsewhere.
 */
#include "battle/units/loot/faliqiu.h"

#include "battle/scene/pvp/SystemPvP.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/loot/Ground.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "engine/resources/Fields.h"
#include "kit/animation/Animator.h"

namespace Tavrin {
namespace {

// The length of the animation on the ground, at normal speed.
constexpr float kGroundSeconds = 3.2f;
constexpr float kArrivalDistance = 0.2f;
constexpr float kMana = 3;

}  // namespace

ENGINE_COMPONENT(faliqiu);

void faliqiu::Describe(engine::Fields& fields) {
    CustomBehaviour::Describe(fields);
    fields("faliqiu2", faliqiu2);
    fields("subTrans", subTrans);
    fields("speed", speed);
    fields("animSpeed", animSpeed);
}

void faliqiu::OnWake() {
    // At animSpeed 2 the wait is 1.6 seconds. It is worked out once, so later changes of animSpeed
    // do not alter it; animSpeed must not be 0.
    startMoveDelayTime_ = kGroundSeconds / animSpeed;
}

void faliqiu::CustomStart() {
    if (const auto animator = GetComponent<kit::Animator>()) animator->speed = animSpeed;
    const auto agent = Node().GetOrAddComponent<engine::NavAgent>();
    agent->obstacleAvoidance = engine::ObstacleAvoidance::None;
    agent->SetEnabled(false);
}

void faliqiu::Init(AvatarBase* unit) {
    avatar_ = unit;
    PutOnGround(Node());
}

void faliqiu::OnUpdate() {
    if (!GameManager::pvpSys().pvpLevel) TickUpdate();
}

void faliqiu::TickUpdate() {
    if (!move_) {
        startMoveDelayTime_ -= GameBehaviour::delt();
        if (startMoveDelayTime_ <= 0) TakeOff();
    } else if (avatar_) {
        FlyTowards(avatar_->position() + engine::kUp);
    }
}

void faliqiu::TakeOff() {
    move_ = true;
    engine::Destroy(GetComponent<engine::NavAgent>());
    if (subTrans) Node().SetPosition(subTrans->Position());
}

void faliqiu::FlyTowards(engine::Vec3 aim) {
    const engine::Vec3 heading = aim - Node().Position();
    Node().LookAt(aim);
    Node().Translate(engine::kForward * speed * GameBehaviour::delt());
    const engine::Vec3 left = aim - Node().Position();
    // Catches a step that overshoots: from 0.5 away, a step of 0.8 ends 0.3 behind the aim,
    // outside the arrival distance but with the direction reversed.
    const bool passed = engine::Dot(left, heading) < 0;
    if (passed || engine::Length(left) < kArrivalDistance) Arrive();
}

void faliqiu::Arrive() {
    if (faliqiu2) {
        faliqiu2->SetRotation({});
        faliqiu2->SetActive(true);
        // Detached before the node is destroyed, so that it does not go with it.
        faliqiu2->SetParent(nullptr);
    }
    avatar_->GetAttrComponent()->ModifyAttr("mp", kMana, eAttributeChangeType::damage_Normal);
    // Takes this component with it at once, so callers must not touch members after Arrive
    // returns.
    engine::DestroyImmediate(&Node());
}

}  // namespace Tavrin
