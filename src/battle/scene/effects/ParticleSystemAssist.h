#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace kit {
class ParticleSystem;
}

namespace Tavrin {

// Scales the start size, start speed and constant force of the particle system on its object from their
// authored values.
class ParticleSystemAssist : public engine::Component {
public:
    // The assist of every particle system on and below the object, added where it is missing.
    static std::vector<engine::Ref<ParticleSystemAssist>> AllUnder(engine::SceneObject& object);

    float scale() const { return scale_; }
    void SetScale(float scale);

protected:
    void OnWake() override;

private:
    engine::Ref<kit::ParticleSystem> ps_;
    float startSizeBase_ = 0;
    float startSpeedBase_ = 0;
    engine::Vec3 constantForceBase_{};
    float scale_ = 1;
};

}  // namespace Tavrin
