#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
class ParticleSystem;
}

namespace Tavrin {

// Scales a whole particle effect by one number, once, at its start, from the sizes its systems had when it
// was made: a size changed in between is replaced, not multiplied.
class ParticleScaler : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float ScaleSize = 1;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    struct InitialSizes {
        engine::Ref<kit::ParticleSystem> system;
        float startSize = 0;
        float lengthScale = 0;
        float velocityScale = 0;
    };

    std::vector<InitialSizes> initialSizes_;
};

}  // namespace Tavrin
