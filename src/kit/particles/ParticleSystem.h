#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace kit {

// Accelerates the particles of the system on its object.
class ConstantForce : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec3 force{};
};

// A flat emitter of sprites; docs/animation.md explains the fields. It has a random generator of its own, so
// that what is only shown never changes the rolls of the game.
class ParticleSystem : public engine::Renderer {
public:
    // Starts a run, leaving the particles that are there.
    void Play();
    // Emits no more; the particles live out their time.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    // Moves on by that much time, from an empty start when `restart` is set.
    void Simulate(float seconds, bool restart = true);

    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Describe(engine::Fields& fields) override;

    std::string sprite;
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float startLifetime = 1;
    float startSize = 1;
    float startSpeed = 0;
    float startRotation = 0;
    float variation = 0;
    float direction = 90;
    float spread = 360;
    engine::Vec2 area{0, 0};
    bool randomRotation = false;
    float spin = 0;
    bool alignToVelocity = false;
    // A particle's width is its size times lengthScale, plus its speed times velocityScale.
    float lengthScale = 1;
    float velocityScale = 0;
    float endSize = 1;
    engine::Color startColor;
    engine::Color endColor{1, 1, 1, 0};
    float drag = 0;
    bool worldSpace = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(engine::Canvas& canvas) override;

private:
    struct Particle {
        engine::Vec3 position, velocity;
        float size, rotation, age, lifetime;
    };

    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    float Roll(float low, float high);

    std::vector<Particle> particles_;
    std::minstd_rand random_{static_cast<unsigned>(Id()) * 2654435761u};
    bool emitting_ = false;
    bool burstDue_ = false;
    float runTime_ = 0;
    float owed_ = 0;  // The fraction of a particle that the rate has earned.
};

}  // namespace kit
