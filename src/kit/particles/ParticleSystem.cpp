/*
 * Emits particles by burst and by rate, moves them and draws them as textured quads. The frame's
 * update runs Simulate, which emits first and then moves, so new particles take part in the step
 * that made them. Positions are in the object's space, or in the world's when worldSpace is set,
 * and Emit and Draw must agree on which.
 */
#include "kit/particles/ParticleSystem.h"

#include <cmath>

#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace kit {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kMaxParticles = 500;

Vec3 Heading(float degrees) {
    return {std::cos(degrees * engine::kDegToRad), std::sin(degrees * engine::kDegToRad), 0};
}

}  // namespace

ENGINE_COMPONENT(ConstantForce);
ENGINE_COMPONENT(ParticleSystem);

void ConstantForce::Describe(engine::Fields& fields) {
    fields("force", force);
}

void ParticleSystem::Describe(engine::Fields& fields) {
    Renderer::Describe(fields);
    fields.Asset("sprite", sprite, "sprite");
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("startLifetime", startLifetime);
    fields("startSize", startSize);
    fields("startSpeed", startSpeed);
    fields("startRotation", startRotation);
    fields("variation", variation);
    fields("direction", direction);
    fields("spread", spread);
    fields("area", area);
    fields("randomRotation", randomRotation);
    fields("spin", spin);
    fields("alignToVelocity", alignToVelocity);
    fields("lengthScale", lengthScale);
    fields("velocityScale", velocityScale);
    fields("endSize", endSize);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("drag", drag);
    fields("worldSpace", worldSpace);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    Simulate(engine::Time::Delta(), false);
}

void ParticleSystem::Play() {
    // The burst is only marked here and comes with the next step of Simulate that has time to
    // spend.
    emitting_ = burstDue_ = true;
    runTime_ = owed_ = 0;
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        Play();
    }
    if (seconds <= 0) return;
    if (emitting_) EmitFor(seconds);
    if (!particles_.empty()) Move(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(burst);
    // Without loop the last step counts only up to the duration, so a long frame earns no extra
    // particles. At a rate of 10, a step of 0.25 seconds earns 2.5: two are emitted and 0.5 is
    // kept for the next.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - runTime_));
    // Capped while still a float, since a huge debt would not fit an int; whole particles beyond
    // the cap are dropped, not carried over.
    Emit(static_cast<int>(std::min<float>(owed_, kMaxParticles)));
    owed_ -= std::floor(owed_);

    runTime_ += seconds;
    if (runTime_ < duration) return;
    runTime_ = 0;
    emitting_ = burstDue_ = loop;
}

void ParticleSystem::Emit(int count) {
    // Variation only takes away: at 0.25, a startSpeed of 8 gives between 6 and 8.
    const auto varied = [this](float value) { return value * Roll(1 - variation, 1); };
    for (; count > 0 && ParticleCount() < kMaxParticles; --count) {
        Vec3 position{Roll(-0.5f, 0.5f) * area.x, Roll(-0.5f, 0.5f) * area.y, 0};
        Vec3 heading = Heading(direction + Roll(-0.5f, 0.5f) * spread);
        if (worldSpace) {
            // Subtracting the object's position leaves a direction, and normalizing removes the
            // object's scale, so startSpeed is in world units.
            heading = engine::Normalized(Node().TransformPoint(heading) - Node().Position());
            position = Node().TransformPoint(position);
        }
        particles_.push_back({position, heading * varied(startSpeed), varied(startSize),
                              randomRotation ? Roll(0, 360) : startRotation, 0, varied(startLifetime)});
    }
}

void ParticleSystem::Move(float seconds) {
    const auto pull = GetComponent<ConstantForce>();
    const Vec3 gain = pull ? pull->force * seconds : engine::kZero;
    // Exponential decay makes the loss to drag the same however the time is cut into frames: the
    // factors of two half steps multiply to that of a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + gain) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += spin * seconds;
        particle.age += seconds;
    }
    // Those left have an age below their lifetime, so Draw divides by a positive lifetime and its
    // life stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float ParticleSystem::Roll(float low, float high) {
    return low + (high - low) * static_cast<float>(random_()) / static_cast<float>(random_.max());
}

void ParticleSystem::Draw(engine::Canvas& canvas) {
    const engine::Texture* texture = particles_.empty() ? nullptr : engine::Art::FindSprite(sprite);
    if (!texture) return;
    // The positions are already in the world, so the object's own transform must not be applied
    // again.
    if (worldSpace) canvas.SetTransform(engine::Mat4(1));
    const float aspect = texture->Size().x / texture->Size().y;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float height = particle.size * engine::Lerp(1, endSize, life);
        const float width = height * aspect * lengthScale + engine::Length(particle.velocity) * velocityScale;
        // A particle at rest has no heading to normalize, so it falls back on its rotation.
        const Vec3 along = alignToVelocity && particle.velocity != engine::kZero
                               ? engine::Normalized(particle.velocity)
                               : Heading(particle.rotation);
        const Vec3 across{-along.y, along.x, 0};
        const engine::Color color = engine::Lerp(startColor, endColor, life);
        const auto corner = [&](float u, float v) {
            return engine::Vertex{
                particle.position + along * (u - 0.5f) * width + across * (v - 0.5f) * height, Vec2(u, v),
                color};
        };
        canvas.DrawQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

}  // namespace kit
