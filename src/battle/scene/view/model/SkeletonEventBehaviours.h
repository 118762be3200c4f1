#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class TrailRenderer;
}

namespace kit {
class Animator;
class SkeletonAnimation;
}  // namespace kit

// Decorations of a model that act on the events of its skeleton, which is on their object or above it.

namespace Tavrin {

// Lets the trail on or below its object emit from each "start" to the next "end".
class TrailBehaviour : public engine::Behaviour {
protected:
    void OnStart() override;

private:
    engine::Routine FollowSwings(engine::Ref<kit::SkeletonAnimation> skeleton,
                                 engine::Ref<engine::TrailRenderer> trail);
};

// Once armed, fires the trigger "play" of the animator on or below its object at the next "start".
class PlayAnimTriggerBySkeletonEvent : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    float SpeedMultiplier = 1;
    bool trigger = false;

protected:
    void OnStart() override;

private:
    engine::Routine FireWhenArmed(engine::Ref<kit::SkeletonAnimation> skeleton,
                                  engine::Ref<kit::Animator> animator);
};

// Plays a sound for each event of the skeleton on its own object.
class PlayAudioClipBySkeletonEvent : public engine::Behaviour {
public:
    void HandleAnimationStateEventByName(const std::string& event);
    static void PlaySound(const engine::AudioClip& clip);

    void Describe(engine::Fields& fields) override;

    engine::AudioClip clipOnStart;
    engine::AudioClip clipOnFire;
    engine::AudioClip clipOnYell;
    // When it is not set, one of the shared footsteps plays.
    engine::AudioClip clipOnFootStep;
    engine::AudioClip clipOnDraw;
    engine::AudioClip clipOnHeavyStep;

protected:
    void OnStart() override;
};

// Plays the particle systems on and below its object at each "fire", turned round when it is mirrored.
class PlayParticleBySkeletonEvent : public engine::Behaviour {
protected:
    void OnStart() override;

private:
    engine::Routine AutoPlay(engine::Ref<kit::SkeletonAnimation> skeleton);
};

}  // namespace Tavrin
