/*
 * Ties trails, animator triggers, sounds and particles to named events of a skeleton. Three of the
 * components start a routine in OnStart that waits for an event, acts and waits again; the sound
 * component subscribes a handler instead. The routines end quietly when what they need is not
 * found, whereas the sound component throws.
 */
#include "battle/scene/view/model/SkeletonEventBehaviours.h"

#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/particles/ParticleSystem.h"
#include "player/account/TavrinClientManager.h"

namespace Tavrin {
namespace {

constexpr float kHalfTurnDegrees = 180;

// Picks one of the client's footsteps at random. Without a client or clips it returns an unset
// clip, which PlaySound passes over.
engine::AudioClip SharedFootStep() {
    const auto client = TavrinClientManager::instance();
    if (!client || client->footStepAudioClips.empty()) return {};
    const std::vector<engine::AudioClip>& clips = client->footStepAudioClips;
    return clips[engine::SoundRandom::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

ENGINE_COMPONENT(TrailBehaviour);
ENGINE_COMPONENT(PlayAnimTriggerBySkeletonEvent);
ENGINE_COMPONENT(PlayAudioClipBySkeletonEvent);
ENGINE_COMPONENT(PlayParticleBySkeletonEvent);

void TrailBehaviour::OnStart() {
    StartRoutine(FollowSwings(Node().GetComponentInParent<kit::SkeletonAnimation>(),
                              Node().GetComponentInChildren<engine::TrailRenderer>()));
}

engine::Routine TrailBehaviour::FollowSwings(engine::Ref<kit::SkeletonAnimation> skeleton,
                                             engine::Ref<engine::TrailRenderer> trail) {
    // The waits alternate, so a second "start" before an "end" changes nothing and the trail keeps
    // emitting.
    while (skeleton && trail) {
        co_await skeleton->WaitForEvent("start");
        trail->emitting = true;
        co_await skeleton->WaitForEvent("end");
        trail->emitting = false;
    }
}

void PlayAnimTriggerBySkeletonEvent::Describe(engine::Fields& fields) {
    fields("SpeedMultiplier", SpeedMultiplier);
    fields("trigger", trigger);
}

void PlayAnimTriggerBySkeletonEvent::OnStart() {
    const auto animator = Node().GetComponentInChildren<kit::Animator>();
    if (animator) animator->SetFloat("SpeedMultiplier", SpeedMultiplier);
    StartRoutine(FireWhenArmed(Node().GetComponentInParent<kit::SkeletonAnimation>(), animator));
}

engine::Routine PlayAnimTriggerBySkeletonEvent::FireWhenArmed(engine::Ref<kit::SkeletonAnimation> skeleton,
                                                              engine::Ref<kit::Animator> animator) {
    while (skeleton && animator) {
        co_await skeleton->WaitForEvent("start");
        // The exchange disarms as it reads, so setting trigger once gives one "play". A "start"
        // that comes while it is not armed passes without effect.
        if (std::exchange(trigger, false)) animator->SetTrigger("play");
    }
}

void PlayAudioClipBySkeletonEvent::Describe(engine::Fields& fields) {
    fields.Asset("clipOnStart", clipOnStart, "sound");
    fields.Asset("clipOnFire", clipOnFire, "sound");
    fields.Asset("clipOnYell", clipOnYell, "sound");
    fields.Asset("clipOnFootStep", clipOnFootStep, "sound");
    fields.Asset("clipOnDraw", clipOnDraw, "sound");
    fields.Asset("clipOnHeavyStep", clipOnHeavyStep, "sound");
}

void PlayAudioClipBySkeletonEvent::OnStart() {
    const auto skeletonAnimation = GetComponent<kit::SkeletonAnimation>();
    // The skeleton must be on this very object; parents and children are not searched.
    if (!skeletonAnimation) throw engine::TracedError("skeletonAnimation is NULL");
    skeletonAnimation->onEvent += {this, &PlayAudioClipBySkeletonEvent::HandleAnimationStateEventByName};
}

void PlayAudioClipBySkeletonEvent::HandleAnimationStateEventByName(const std::string& event) {
    // The names are compared exactly, case included, and an event with another name makes no
    // sound.
    if (event == "start") PlaySound(clipOnStart);
    if (event == "fire") PlaySound(clipOnFire);
    if (event == "yell") PlaySound(clipOnYell);
    if (event == "footstep") PlaySound(clipOnFootStep ? clipOnFootStep : SharedFootStep());
    if (event == "draw") PlaySound(clipOnDraw);
    if (event == "heavystep") PlaySound(clipOnHeavyStep);
}

void PlayAudioClipBySkeletonEvent::PlaySound(const engine::AudioClip& clip) {
    // An unset clip means silence, so a model needs to fill in only the sounds it has.
    if (clip) AudioMgr::playSound(clip);
}

void PlayParticleBySkeletonEvent::OnStart() {
    StartRoutine(AutoPlay(Node().GetComponentInParent<kit::SkeletonAnimation>()));
}

engine::Routine PlayParticleBySkeletonEvent::AutoPlay(engine::Ref<kit::SkeletonAnimation> skeleton) {
    // The list is taken once, so systems added below the object later do not play. Those that have
    // gone since are skipped in the loop.
    const auto particles = Node().GetComponentsInChildren<kit::ParticleSystem>();
    while (skeleton) {
        co_await skeleton->WaitForEvent("fire");
        for (const auto& system : particles) {
            if (!system) continue;
            // Mirroring shows as a negative world scale: x = -1 gives 180 degrees, x = 1 gives 0.
            // It is read at each event because the unit may have turned, and set before Play so
            // that the new particles start with it.
            system->startRotation = system->Node().WorldScale().x < 0 ? kHalfTurnDegrees : 0;
            system->Play();
        }
    }
}

}  // namespace Tavrin
