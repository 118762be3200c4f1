/*
 * Carries an object along its caster's lane and hits the units in its way. Each step hits the
 * units in the stretch ahead, moves, and then hits those that were ahead after the last step but
 * are now behind. That list is rebuilt after each move, so the launch has to fill it for the first
 * step. Both searches end in Hit, where targets_ keeps a unit from being hit twice.
 */
#include "battle/scene/summon/ThroughBehaviour.h"

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/GameManager.h"
#include "data/records/skill/SummonObjectInfo.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace Tavrin {

using engine::Vec3;

ENGINE_COMPONENT(ThroughBehaviour);

void ThroughBehaviour::Describe(engine::Fields& fields) {
    SummonBehaviourBase::Describe(fields);
    fields("noNeedChangeDir", noNeedChangeDir);
}

void ThroughBehaviour::PostStartShoot() {
    if (!pCaster()) return Die();
    wayId_ = pCaster()->wayId();
    const Vec3 centre = GameManager::LevelSys().getWayCenter(wayId_);
    Node().SetPosition({Node().Position().x, centre.y, centre.z});
    TakeDirection();
    StartSpeedRamp();
    NoteUnitsAhead();
}

// A socket is mirrored by its x scale, or by its y scale and a half turn; both look the same. A sweep
// with no socket goes the way its caster's side faces: the enemy's to the left.
void ThroughBehaviour::TakeDirection() {
    // The signs are read before they are cleared below, since they tell which way a socket points.
    // Afterwards a negative x scale only turns the picture.
    const Vec3 scale = Node().WorldScale();
    const bool fromSocket = !Start().info->getStrVal("socketName").empty();
    const bool enemySide = pCaster()->GetFactionComponent()->CurEFunction() == FactionInfo::eFaction::evil;
    moveLeft_ = fromSocket ? scale.x < 0 || scale.y < 0 : enemySide;
    const Vec3 size(std::abs(Node().LocalScale().x), std::abs(Node().LocalScale().y), Node().LocalScale().z);
    Node().SetLocalScale(moveLeft_ && !noNeedChangeDir ? size * Vec3(-1, 1, 1) : size);
    Node().SetRotation({});
}

void ThroughBehaviour::TickOnMovement() {
    // Lane 0, also the value left when the launch found no caster, makes no sweep and runs no
    // clock.
    if (wayId_ == 0) return;
    duration_ += engine::Time::SmoothDelta();
    const Vec3 from = Node().Position();
    const Vec3 to =
        from + engine::kRight * (moveLeft_ ? -GetMovementWithTimeScale() : GetMovementWithTimeScale());

    HitUnitsBetween(std::min(from.x, to.x), std::max(from.x, to.x));
    if (IsDestroyed()) return;
    Node().SetPosition(to);
    HitUnitsThatSlippedBy();
    NoteUnitsAhead();
    if (duration_ > liveTime()) Die();
}

void ThroughBehaviour::NoteUnitsAhead() {
    toBeTouchedTargets_.clear();
    AvatarManager::GetInstance().GetEnemyRefInWaySide(wayId_, Node().Position().x, moveLeft_, pCaster(),
                                                      toBeTouchedTargets_, Start().ownerSkilldata.get());
}

// From left to right, whichever way the sweep goes.
void ThroughBehaviour::HitUnitsBetween(float x0, float x1) {
    AvatarManager::Targets touched;
    AvatarManager::GetInstance().GetEnemyRefInWay(wayId_, x0, x1, pCaster(), touched,
                                                  Start().ownerSkilldata.get());
    // The order decides who is hit when the count runs out: with one hit left and units at x 3 and
    // 5, the one at 3 takes it.
    std::ranges::stable_sort(touched, {}, [](const AvatarRef& unit) { return unit->position().x; });
    for (const AvatarRef& unit : touched) Hit(unit);
}

// A unit that walks toward the sweep can cross it between two steps.
void ThroughBehaviour::HitUnitsThatSlippedBy() {
    const float x = Node().Position().x;
    for (const AvatarRef& unit : toBeTouchedTargets_) {
        if (!unit || unit->IsDead()) continue;
        // In a step to the right from 4 to 4.2, a unit noted at 4.1 that has since walked to 3.9
        // is outside the stretch, but it is no longer ahead, so it is hit here.
        const bool stillAhead = moveLeft_ ? unit->position().x < x : unit->position().x > x;
        if (!stillAhead) Hit(unit);
    }
}

void ThroughBehaviour::Hit(const AvatarRef& unit) {
    // Tested for each unit, as the hit before it may have destroyed the object.
    if (IsDestroyed() || !unit || !ValidTarget(unit->Behaviour())) return;
    if (AvatarManager::IsInAvatarList(unit.Get(), targets_)) return;
    targets_.push_back(unit);
    OnHurt(unit->Behaviour());
    // A count of 0 or less sets no limit.
    if (maxCount() > 0 && std::ssize(targets_) >= maxCount()) Die();
}

}  // namespace Tavrin
