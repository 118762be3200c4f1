#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Scales a whole particle effect by one number, once, at its start.
class ParticleScaler : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float ScaleSize = 1;

protected:
    void OnStart() override;
};

}  // namespace Tavrin
