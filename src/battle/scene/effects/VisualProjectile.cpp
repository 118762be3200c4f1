/*
 * Flies a projectile and swaps it for a burst. At the start the projectile is made as a child of
 * this object, and the muzzle effect without a parent, so that it stays at the launch point.
 * Updates move the object until its time runs out; Burst then makes the impact, detaches the
 * trails and destroys the object with what is still under it.
 */
#include "battle/scene/effects/VisualProjectile.h"

#include "base/Text.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin {
namespace {

// How long each part stays, in seconds.
constexpr float kMuzzleLife = 1.5f;
constexpr float kImpactLife = 5;
constexpr float kListedTrailLife = 3;
constexpr float kOtherTrailLife = 2;

void LeaveBehind(engine::SceneObject* part, float seconds) {
    if (!part) return;
    // A part that kept its parent would be destroyed with it, before its own time is up.
    part->SetParent(nullptr);
    engine::Destroy(part, seconds);
}

}  // namespace

ENGINE_COMPONENT(VisualProjectile);

void VisualProjectile::Describe(engine::Fields& fields) {
    fields.Asset("projectileParticle", projectileParticle, "template");
    fields.Asset("muzzleParticle", muzzleParticle, "template");
    fields.Asset("impactParticle", impactParticle, "template");
    fields("trailParticles", trailParticles);
    fields("impactNormal", impactNormal);
    fields("flyDuration", flyDuration);
    fields("speed", speed);
}

engine::Ref<engine::SceneObject> VisualProjectile::Make(const std::string& path, engine::Quat rotation,
                                                        engine::SceneObject* parent) const {
    if (path.empty()) return nullptr;
    // The place is read at the call: the launch point for the muzzle, the end of the flight for
    // the impact.
    return engine::Instantiate(engine::Resources::LoadTemplate(path), Node().Position(), rotation, parent);
}

void VisualProjectile::OnStart() {
    projectile_ = Make(projectileParticle, Node().Rotation(), &Node());
    engine::Destroy(Make(muzzleParticle, Node().Rotation()), kMuzzleLife);
}

void VisualProjectile::OnUpdate() {
    // Once the time is below zero no further update acts, so the burst comes only once. An object
    // that starts with a negative time neither moves nor bursts.
    if (flyDuration < 0) return;
    Node().Translate(engine::kForward * (speed * engine::Time::Delta()));
    flyDuration -= engine::Time::Delta();
    if (flyDuration < 0) Burst();
}

void VisualProjectile::Burst() {
    engine::Destroy(Make(impactParticle, engine::Quat::FromTo(engine::kUp, impactNormal)), kImpactLife);
    if (projectile_) {
        // Listed trails go first: once detached, the search below no longer finds them, so one
        // that also has \"Trail\" in its name keeps its 3 seconds and not 2.
        for (const std::string& name : trailParticles) LeaveBehind(projectile_->Find(name), kListedTrailLife);
    }
    // The first system is the projectile's own, which goes with it.
    const auto systems = Node().GetComponentsInChildren<kit::ParticleSystem>();
    for (size_t i = 1; i < systems.size(); ++i) {
        engine::SceneObject& part = systems[i]->Node();
        if (base::Contains(part.Name(), "Trail")) LeaveBehind(&part, kOtherTrailLife);
    }
    engine::Destroy(&Node());
}

}  // namespace Tavrin
