#pragma once

#include <string>
#include <string_view>

namespace base {
class Json;
}

namespace engine {

// A sound or a piece of music: an Ogg or WAV file below audio/ in a content root. It is a cheap value, and
// reads as false when it is none. List one in a template with `fields.Asset("clip", clip, "sound")`.
class AudioClip {
public:
    AudioClip() = default;

    // By resource path, without the extension. None when there is no such file.
    static AudioClip Load(std::string_view path);
    static AudioClip FromJson(const base::Json& path);

    explicit operator bool() const { return !file_.empty(); }
    const std::string& Path() const { return path_; }
    const std::string& File() const { return file_; }

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::string path_;
    std::string file_;
};

}  // namespace engine
