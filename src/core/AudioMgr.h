#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Tavrin {

// Plays the looping music and the sound effects, and keeps the player's two switches for them.
class AudioMgr : public engine::Behaviour {
public:
    static AudioMgr& inst();

    static bool isMusicOn();
    static bool isSoundOn();
    static void setMusic(bool on);
    static void setSound(bool on);
    // Makes the interface's own clicks follow the stored sound switch.
    static void init();

    // With no clip, the last one starts again.
    static void playMusic(const engine::AudioClip& clip);
    // Does nothing while music is off.
    static void playMusic(std::string_view path);
    static void stopMusic();
    static void resumeMusic();

    static void playSound(const engine::AudioClip& clip);
    static void playSound(std::string_view path);
    // Sound is flat, so the place makes no difference.
    static void PlayClipAtPoint(const engine::AudioClip& clip, engine::Vec3 position);

    engine::AudioSource& MusicSource() const { return *music_; }

protected:
    void OnWake() override;

private:
    engine::Ref<engine::AudioSource> music_;
    engine::Ref<engine::AudioSource> sound_;
};

// Mutes the audio source of its own object when sound is off.
class AudioSourceControl : public engine::Behaviour {
protected:
    void OnStart() override;
};

}  // namespace Tavrin
