#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Moves its object by a velocity in each fixed step, through whatever is in the way. A kinematic one stays
// where the game puts it.
class Rigidbody final : public Behaviour {
public:
    // Pushes for one fixed step.
    void AddForce(Vec3 force);

    void Describe(Fields& fields) override;

    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    Vec3 velocity = kZero;
    float mass = 1;
    bool useGravity = true;

private:
    void OnFixedUpdate() override;

    bool isKinematic_ = false;
};

}  // namespace engine
