/*
 * Resolves a resource path to an Ogg or WAV file, leaving both path and file empty when there is
 * none.
 */
#include "engine/audio/AudioClip.h"

#include "base/Json.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    if (const auto file = Resources::FindFile("audio", path, {".ogg", ".wav"})) {
        clip.path_ = path;
        clip.file_ = *file;
    }
    return clip;
}

AudioClip AudioClip::FromJson(const base::Json& path) {
    return Load(path.Text());
}

}  // namespace engine
