/*
 * Plays sounds by path at one volume shared by the whole process, which is 1 until set.
 */
#include "kit/widgets/UiSound.h"

#include "base/FirstUse.h"
#include "engine/audio/AudioSource.h"

namespace kit {
namespace {

float& StoredVolume() {
    return base::FirstUse<float, UiSound>(base::Scope::Process, [] { return 1.f; });
}

}  // namespace

float UiSound::Volume() {
    return StoredVolume();
}

void UiSound::SetVolume(float volume) {
    StoredVolume() = volume;
}

void UiSound::Play(std::string_view path) {
    // At zero volume it returns before the clip is loaded.
    if (path.empty() || Volume() <= 0) return;
    engine::AudioSource::PlayDetached(engine::AudioClip::Load(path), Volume());
}

}  // namespace kit
