/*
 * OnWake records the sizes of the particle systems on and below the object, and OnStart writes
 * them back multiplied by one factor. A system added between the two has no record and keeps its
 * own sizes.
 */
#include "battle/scene/effects/ParticleScaler.h"

#include "engine/resources/Fields.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin {

ENGINE_COMPONENT(ParticleScaler);

void ParticleScaler::Describe(engine::Fields& fields) {
    fields("ScaleSize", ScaleSize);
}

void ParticleScaler::OnWake() {
    for (const auto& system : Node().GetComponentsInChildren<kit::ParticleSystem>()) {
        initialSizes_.push_back({system, system->startSize, system->lengthScale, system->velocityScale});
    }
}

void ParticleScaler::OnStart() {
    Node().SetLocalScale(engine::Vec3(ScaleSize));
    // The length of the scale, so about 1.73 at size 1.
    const float factor = engine::Length(Node().LocalScale());
    for (const InitialSizes& initial : initialSizes_) {
        // A system can be destroyed between wake and start; its record is then skipped.
        if (!initial.system) continue;
        // A ScaleSize of 2 gives a factor of about 3.46, so a start size of 0.5 becomes about
        // 1.73.
        initial.system->startSize = initial.startSize * factor;
        initial.system->lengthScale = initial.lengthScale * factor;
        initial.system->velocityScale = initial.velocityScale * factor;
    }
}

}  // namespace Tavrin
