#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tavrin {

// Plays the looping music and the sound effects, and keeps the player's two switches for them.
class AudioMgr : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static AudioMgr& inst();

    static bool isMusicOn();
    static bool isSoundOn();
    static void setMusic(bool on);
    static void setSound(bool on);
    // Makes the interface's own clicks follow the stored sound switch.
    static void init();

    // With no clip, the last one starts again.
    static void playMusic(Clip clip);
    // Does nothing while music is off.
    static void playMusic(std::string_view path);
    static void stopMusic();
    static void resumeMusic();

    static void playSound(const Clip& clip);
    static void playSound(std::string_view path);
    static void PlayClipAtPoint(const Clip& clip, engine::Vec3 position);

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
