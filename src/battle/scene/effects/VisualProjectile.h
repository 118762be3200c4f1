#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A projectile that is only a picture: it flies straight ahead for a time, and bursts.
class VisualProjectile : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    // Template paths; each may be empty.
    std::string projectileParticle;
    std::string muzzleParticle;
    std::string impactParticle;
    // The names of the projectile's children that outlast the burst.
    std::vector<std::string> trailParticles;
    // Where the top of the burst points.
    engine::Vec3 impactNormal = engine::kUp;
    float flyDuration = 1;
    float speed = 0.001f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::SceneObject> Make(const std::string& path, engine::Quat rotation,
                                          engine::SceneObject* parent = nullptr) const;
    void Burst();

    engine::Ref<engine::SceneObject> projectile_;
};

}  // namespace Tavrin
