// The ways in which a summoned object gets to its target. Its template carries one of them.
#pragma once

#include "battle/scene/summon/SummonBehaviourBase.h"
#include "engine/physics/Collider.h"

namespace Tavrin {

// An area that appears on the aimed unit.
class AOEBehaviour : public SummonBehaviourBase {
protected:
    void PostStartShoot() override;
    void TickOnMovement() override { move = false; }
};

// Hits whatever its collider touches, and moves only as its template moves it.
class BulletBehaviour : public SummonBehaviourBase, public engine::ContactListener {
public:
    void OnContact(engine::Collider& other) override;
};

// Flies straight through the aimed point. At its first contact it starts the caster's effects, and no others.
class DartBehaviour : public SummonBehaviourBase, public engine::ContactListener {
public:
    void Init(AvatarBase* caster, const SummonObjectParameters& start) override;
    void OnContact(engine::Collider& other) override;
    void Describe(engine::Fields& fields) override;

    // How far above the aimed point it aims.
    float verticalOffset = 0;

protected:
    void TickOnMovement() override;

private:
    engine::Vec3 forward_{};
};

// Sinks at a steady rate from where it was placed to the height of the aimed unit.
class FreeFallBehaviour : public SummonBehaviourBase {
protected:
    void TickOnMovement() override;
};

// Homes on the aimed unit, or on the place where it was last seen.
class LineTraceBehaviour : public SummonBehaviourBase {
protected:
    void PostStartShoot() override;
    void TickOnMovement() override;

private:
    engine::Vec3 prevPos_{};
};

// Is thrown in an arc that comes down on the aimed point after the row's "liveTime".
class ParabolaBehaviour : public SummonBehaviourBase {
public:
    void Describe(engine::Fields& fields) override;

    // Downward whatever its sign; the greater, the higher the arc.
    float gravityValue = 1;

protected:
    void PostStartShoot() override;
    void TickOnMovement() override;

private:
    engine::Vec2 startVelocity_{};
    float curT_ = 0;
};

// Follows a curve to where the aimed unit stood at the launch.
class TraceBehaviour : public SummonBehaviourBase {
protected:
    void PostStartShoot() override;
    void TickOnMovement() override;

private:
    void PlaceAt(float share);

    engine::Vec3 control_{};
    engine::Vec3 end_{};
    // Along the lane, in world units.
    float totalDist_ = 0;
    float duration_ = 0;
};

}  // namespace Tavrin
