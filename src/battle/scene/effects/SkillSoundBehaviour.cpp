/*
 * Each use begins in OnEnable, which picks the clips, queues them with their delays and works out
 * when the last one ends. OnUpdate plays what is due, and once that end and a short linger have
 * passed it returns the object to the cache. The source's volume is volumeBase_, which ducking
 * moves, times realVolume_, which is set for each clip. All instances share one focused voice, and
 * while there is one the others duck.
 */
#include "battle/scene/effects/SkillSoundBehaviour.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "battle/units/CacheManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

constexpr float kDuckedVolume = 0.5f;
constexpr float kFullVolume = 1;
constexpr float kDuckingPerSecond = 0.5f;
// How long the object stays after its last clip.
constexpr float kLingerTime = 1;

// One reference for all instances. A SoundVoice takes it as it is enabled, even from another
// voice, which then ducks like the rest.
engine::Ref<SkillSoundBehaviour>& FocusedVoice() {
    return base::FirstUse<engine::Ref<SkillSoundBehaviour>>();
}

// The lists of delays and volumes may be shorter than the clips: a missing delay counts as 0 and a
// missing volume as 1.
float AtOr(const std::vector<float>& values, size_t index, float fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

ENGINE_COMPONENT(SkillSoundBehaviour);

void SkillSoundBehaviour::SoundGroups::Describe(engine::Fields& fields) {
    fields.Asset("clips", clips, "sound");
}

void SkillSoundBehaviour::Describe(engine::Fields& fields) {
    fields("soundType", soundType);
    fields("clipGroups", clipGroups);
    fields.Asset("clips", clips, "sound");
    fields("delTime", delTime);
    fields("perClipVolume", perClipVolume);
    fields.Optional("skillAudioSource", skillAudioSource);
}

engine::Ref<SkillSoundBehaviour> SkillSoundBehaviour::focusSkillSoundBef() {
    return FocusedVoice();
}

void SkillSoundBehaviour::OnEnable() {
    if (soundType == SoundEffectType::SoundVoice) FocusedVoice() = this;
    // A reused object still carries the state of its last use. With destroyed_ left set,
    // DeleteThis would return at once and the object would stay.
    destroyed_ = false;
    lifeTime_ = 0;
    soundNodeList_.clear();
    // A group replaces clips, so the list authored there counts only when there are no groups.
    if (!clipGroups.empty()) clips = clipGroups[engine::SoundRandom::Range(0, int(clipGroups.size()))].clips;
    // Without clips the end time of the last use stands.
    if (clips.empty()) return;
    QueueClips();

    SetSoundVolume(1);
    // A sound that starts under another voice is quiet from its first moment instead of fading
    // down.
    if (IsDucked()) SetVolumeBase(kDuckedVolume);
}

void SkillSoundBehaviour::QueueClips() {
    delayDestroyTime_ = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue;
        const float delay = AtOr(delTime, i, 0);
        soundNodeList_.push_back({clips[i], delay, AtOr(perClipVolume, i, 1)});
        // Clips of 2 and 1 seconds with delays of 0 and 1.5 end at 2 and 2.5. The later end
        // counts, so the object goes once lifeTime_ is past 3.5.
        delayDestroyTime_ = std::max(delayDestroyTime_, delay + engine::Mixer::Get().Length(clips[i]));
    }
}

void SkillSoundBehaviour::OnUpdate() {
    const float delta = engine::Time::SmoothDelta();
    // Ducking moves the base only towards its own end: a base set beyond it stays.
    const float step = kDuckingPerSecond * delta;
    if (IsDucked() && volumeBase_ > kDuckedVolume) {
        // The way from full to ducked takes one second at this rate, and the limit keeps a long
        // frame from overshooting.
        SetVolumeBase(std::max(kDuckedVolume, volumeBase_ - step));
    } else if (!IsDucked() && volumeBase_ < kFullVolume) {
        SetVolumeBase(std::min(kFullVolume, volumeBase_ + step));
    }

    lifeTime_ += delta;
    PlayDueClips();
    if (lifeTime_ > delayDestroyTime_ + kLingerTime) DeleteThis();
}

void SkillSoundBehaviour::PlayDueClips() {
    const auto isDue = [this](const SoundNode& sound) { return lifeTime_ >= sound.deltime; };
    for (const SoundNode& sound : soundNodeList_) {
        if (!isDue(sound)) continue;
        // Must come before the play call, also because ApplyVolume adds the audio source if there
        // is none. The preference is read for each clip, so a changed setting counts from the next
        // one on.
        SetSoundVolume(engine::Preferences::GetFloat("audioVolume", 1) * sound.volume);
        skillAudioSource->PlayOneShot(sound.clip);
    }
    // Erased only after the loop, which must not lose elements while it runs. lifeTime_ has not
    // changed since, so exactly the clips just played go.
    std::erase_if(soundNodeList_, isDue);
}

void SkillSoundBehaviour::DeleteThis() {
    if (std::exchange(destroyed_, true)) return;
    // Only the holder gives up the focus: an older voice that ends must not end the ducking for a
    // newer one.
    if (FocusedVoice() == this) FocusedVoice() = nullptr;
    CacheManager::GetInstance().Despawn(&Node());
}

bool SkillSoundBehaviour::IsDucked() const {
    return FocusedVoice() && FocusedVoice() != this;
}

void SkillSoundBehaviour::SetVolumeBase(float volume) {
    volumeBase_ = volume;
    ApplyVolume();
}

float SkillSoundBehaviour::soundVolume() const {
    return skillAudioSource ? skillAudioSource->Volume() : 0;
}

void SkillSoundBehaviour::SetSoundVolume(float volume) {
    realVolume_ = volume;
    ApplyVolume();
}

void SkillSoundBehaviour::ApplyVolume() {
    if (!skillAudioSource) skillAudioSource = Node().GetOrAddComponent<engine::AudioSource>();
    skillAudioSource->SetVolume(volumeBase_ * realVolume_);
}

}  // namespace Tavrin
