/*
 * Keeps a list of the mixer voices it has started, each with its own volume scale. Play and
 * PlayOneShot both go through Start, which adds to the list; Stop empties it, and a change of
 * volume or mute is passed on to the voices in it. Enabling only marks the clip as pending, and
 * the next update plays it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/resources/Fields.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::PlayDetached(const AudioClip& clip, float volume) {
    Mixer::Get().Play(clip, volume);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Ends only the clip's own previous voice; one-shots play on.
    Mixer::Get().Stop(clipVoice_);
    clipVoice_ = Start(clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (IsActiveAndEnabled()) Start(oneShot, volumeScale, false);
}

void AudioSource::Stop() {
    // Cancels a start that is still pending, so a source disabled before its first update stays
    // silent.
    playPending_ = false;
    for (const Sound& sound : std::exchange(sounds_, {})) Mixer::Get().Stop(sound.voice);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds_,
                               [](const Sound& sound) { return Mixer::Get().IsPlaying(sound.voice); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::Describe(Fields& fields) {
    fields.Asset("clip", clip, "sound");
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("volume", volume_);
    fields("muted", muted_);
}

// The clip waits for the first update, so that a neighbour's start can still mute it unheard.
void AudioSource::OnEnable() {
    playPending_ = playOnEnable;
}

void AudioSource::OnUpdate() {
    if (std::exchange(playPending_, false)) Play();
}

int AudioSource::Start(const AudioClip& sound, float volumeScale, bool looping) {
    // Voices that have ended are dropped here, so the list does not grow with each one-shot.
    std::erase_if(sounds_, [](const Sound& held) { return !Mixer::Get().IsPlaying(held.voice); });
    // The scale is kept so that a later volume change can apply it again: volume 0.5 and scale 0.4
    // play at 0.2, and unmuting returns to 0.2.
    sounds_.push_back({Mixer::Get().Play(sound, AudibleVolume() * volumeScale, looping), volumeScale});
    return sounds_.back().voice;
}

void AudioSource::ApplyVolume() {
    for (const Sound& sound : sounds_)
        Mixer::Get().SetVolume(sound.voice, AudibleVolume() * sound.volumeScale);
}

}  // namespace engine
