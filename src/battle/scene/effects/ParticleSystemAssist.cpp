/*
 * AllUnder gives each particle system an assist, OnWake records that system's values, and SetScale
 * writes them back multiplied. The records are taken once, so a value that other code changes
 * later is replaced by the next SetScale.
 */
#include "battle/scene/effects/ParticleSystemAssist.h"

#include "engine/resources/Fields.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin {

ENGINE_COMPONENT(ParticleSystemAssist);

std::vector<engine::Ref<ParticleSystemAssist>> ParticleSystemAssist::AllUnder(engine::SceneObject& object) {
    std::vector<engine::Ref<ParticleSystemAssist>> assists;
    for (const auto& system : object.GetComponentsInChildren<kit::ParticleSystem>()) {
        // An assist that is already there is reused, and with it the values recorded before any
        // scaling.
        assists.push_back(system->Node().GetOrAddComponent<ParticleSystemAssist>());
    }
    return assists;
}

void ParticleSystemAssist::OnWake() {
    ps_ = GetComponent<kit::ParticleSystem>();
    if (!ps_) return;
    startSizeBase_ = ps_->startSize;
    startSpeedBase_ = ps_->startSpeed;
    if (const auto push = GetComponent<kit::ConstantForce>()) constantForceBase_ = push->force;
}

void ParticleSystemAssist::SetScale(float scale) {
    if (!ps_) return;
    scale_ = scale;
    // Scales do not pile up: a start size of 0.5 becomes 1 with SetScale(2), and 1.5 with a
    // following SetScale(3).
    ps_->startSize = startSizeBase_ * scale;
    ps_->startSpeed = startSpeedBase_ * scale;
    if (const auto push = GetComponent<kit::ConstantForce>()) push->force = constantForceBase_ * scale;
}

}  // namespace Tavrin
