#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Rescales a particle effect.
class ParticleSystemAssist : public engine::Behaviour {
public:
    void SetScale(float scale) {
        // TODO: scale the start size, the start speed and the constant force.
    }
};

}  // namespace Tavrin
