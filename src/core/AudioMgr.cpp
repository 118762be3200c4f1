/*
 * Plays music and sound effects through two audio sources on one persistent object, subject to two
 * switches stored on the device. The static methods reach that object through inst(), which loads
 * its prefab at the first need. Playing by path looks at the switch before loading the clip, so
 * nothing is loaded for a sound that is off. AudioSourceControl applies the sound switch to
 * sources that belong to other objects.
 */
#include "core/AudioMgr.h"

#include "base/FirstUse.h"
#include "core/util/CTools.h"
#include "data/store/PlayerSave.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/UiSound.h"

namespace Tavrin {
namespace {

constexpr char kMusicSwitch[] = "Setting_Music";
constexpr char kSoundSwitch[] = "Setting_Sound";

engine::Ref<AudioMgr>& Instance() {
    return base::FirstUse<engine::Ref<AudioMgr>>();
}

// The switches belong to the device, not to an account.
bool IsOn(const char* name) {
    // The default of 1 means on, until the player has switched it off.
    return PlayerSave::getInt(name, 1, false) == 1;
}
void Switch(const char* name, bool on) {
    PlayerSave::setInt(name, on ? 1 : 0, false);
}

}  // namespace

ENGINE_COMPONENT(AudioMgr);
ENGINE_COMPONENT(AudioSourceControl);

AudioMgr& AudioMgr::inst() {
    // The return relies on OnWake having filled Instance() by the time the load is over.
    if (!Instance()) CTools::loadPrefab("_Init/AudioMgr");
    return *Instance();
}

void AudioMgr::OnWake() {
    Node().MakePersistent();
    music_ = Node().AddComponent<engine::AudioSource>();
    music_->loop = true;
    sound_ = Node().AddComponent<engine::AudioSource>();
    // Registered last, when both sources exist, because the static methods use them without a
    // test.
    Instance() = this;
}

bool AudioMgr::isMusicOn() {
    return IsOn(kMusicSwitch);
}
bool AudioMgr::isSoundOn() {
    return IsOn(kSoundSwitch);
}

// Switching on starts the clip that the music source holds, which may have been set by playMusic
// while music was off.
void AudioMgr::setMusic(bool on) {
    Switch(kMusicSwitch, on);
    if (on) {
        resumeMusic();
    } else {
        stopMusic();
    }
}

void AudioMgr::setSound(bool on) {
    Switch(kSoundSwitch, on);
    init();
}

void AudioMgr::init() {
    kit::UiSound::SetVolume(isSoundOn() ? 1 : 0);
}

void AudioMgr::playMusic(const engine::AudioClip& clip) {
    stopMusic();
    // Kept even while music is off, so that setMusic(true) can start it later. The overload that
    // takes a path returns before this point and leaves the old clip in place.
    if (clip) inst().music_->clip = clip;
    if (isMusicOn()) resumeMusic();
}

void AudioMgr::playMusic(std::string_view path) {
    if (isMusicOn()) playMusic(engine::AudioClip::Load(path));
}

void AudioMgr::stopMusic() {
    // Uses Instance() and not inst(), so that stopping does not load the prefab just to silence
    // it.
    if (Instance()) Instance()->music_->Stop();
}

void AudioMgr::resumeMusic() {
    inst().music_->Play();
}

void AudioMgr::playSound(const engine::AudioClip& clip) {
    if (clip && isSoundOn()) inst().sound_->PlayOneShot(clip);
}

void AudioMgr::playSound(std::string_view path) {
    if (isSoundOn()) playSound(engine::AudioClip::Load(path));
}

void AudioMgr::PlayClipAtPoint(const engine::AudioClip& clip, engine::Vec3) {
    if (clip && isSoundOn()) engine::AudioSource::PlayDetached(clip);
}

void AudioSourceControl::OnStart() {
    const auto source = GetComponent<engine::AudioSource>();
    // The switch is read once, at the start of this object; a later change does not reach the
    // source from here.
    if (source && !AudioMgr::isSoundOn()) source->SetMuted(true);
}

}  // namespace Tavrin
