#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Plays one clip of its own, and any number of one-shot clips over it. Sound has no place: it is as loud
// wherever the object is. All of it stops when the source is disabled.
class AudioSource : public Behaviour {
public:
    // For a sound that belongs to no object, and so always plays to its end.
    static void PlayDetached(const AudioClip& clip, float volume = 1);

    // Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);

    void Describe(Fields& fields) override;

    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

private:
    struct Sound {
        int voice = 0;
        float volumeScale = 1;
    };

    float AudibleVolume() const { return muted_ ? 0 : volume_; }
    int Start(const AudioClip& sound, float volumeScale, bool looping);
    void ApplyVolume();

    float volume_ = 1;
    bool muted_ = false;
    bool playPending_ = false;
    int clipVoice_ = 0;
    std::vector<Sound> sounds_;
};

}  // namespace engine
