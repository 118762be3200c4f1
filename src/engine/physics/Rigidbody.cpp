#include "engine/physics/Rigidbody.h"

#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

}  // namespace

ENGINE_COMPONENT(Rigidbody);

void Rigidbody::AddForce(Vec3 force) {
    if (!isKinematic && mass > 0) velocity += force / mass * Time::kFixedStep;
}

void Rigidbody::Describe(Fields& fields) {
    fields("velocity", velocity);
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
}

void Rigidbody::OnFixedUpdate() {
    if (isKinematic) return;
    if (useGravity) velocity += kGravity * Time::kFixedStep;
    Node().SetPosition(Node().Position() + velocity * Time::kFixedStep);
}

}  // namespace engine
