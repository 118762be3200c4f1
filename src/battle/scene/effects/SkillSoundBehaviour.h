#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace Tavrin {

// A skill's sound object: plays its clips, each after its delay, and then goes back to the pool. While a
// voice speaks, all other skill sounds are ducked.
class SkillSoundBehaviour : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(SoundEffectType, SoundEffect, SoundVoice);

    struct SoundGroups {
        void Describe(engine::Fields& fields);

        std::vector<engine::AudioClip> clips;
    };

    // The voice that began last, until it ends.
    static engine::Ref<SkillSoundBehaviour> focusSkillSoundBef();

    // Only the first call acts.
    void DeleteThis();

    // The share of the volume that ducking leaves.
    float volumeBase() const { return volumeBase_; }
    void SetVolumeBase(float volume);
    // What is heard: the volume that was set, times the base.
    float soundVolume() const;
    void SetSoundVolume(float volume);

    void Describe(engine::Fields& fields) override;

    SoundEffectType soundType = SoundEffectType::SoundEffect;
    // When there are groups, a random one takes the place of `clips` at each play.
    std::vector<SoundGroups> clipGroups;
    std::vector<engine::AudioClip> clips;
    // One for each clip; 0 and 1 past their ends.
    std::vector<float> delTime;
    std::vector<float> perClipVolume;
    engine::Ref<engine::AudioSource> skillAudioSource;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct SoundNode {
        engine::AudioClip clip;
        float deltime;
        float volume;
    };

    void QueueClips();
    void PlayDueClips();
    bool IsDucked() const;
    void ApplyVolume();

    std::vector<SoundNode> soundNodeList_;
    float lifeTime_ = 0;
    // When the last clip will have ended.
    float delayDestroyTime_ = 0;
    float realVolume_ = 1;
    float volumeBase_ = 1;
    bool destroyed_ = false;
};

}  // namespace Tavrin
