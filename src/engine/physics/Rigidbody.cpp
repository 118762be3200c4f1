#include "engine/physics/Rigidbody.h"

#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

}  // namespace

ENGINE_COMPONENT(Rigidbody);

void Rigidbody::AddForce(Vec3 force) {
    if (!isKinematic_ && mass > 0) velocity += force / mass * Time::kFixedStep;
}

void Rigidbody::Describe(Fields& fields) {
    fields("velocity", velocity);
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic_);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (!kinematic) ResumeFixedUpdate();
}

// A kinematic body has nothing to do until it stops being one; a battle has one on every unit.
void Rigidbody::OnFixedUpdate() {
    if (isKinematic_) return PauseFixedUpdate();
    if (useGravity) velocity += kGravity * Time::kFixedStep;
    Node().SetPosition(Node().Position() + velocity * Time::kFixedStep);
}

}  // namespace engine
