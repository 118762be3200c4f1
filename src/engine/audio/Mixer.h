#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

// Plays clips together on the sound device. Until Open has found one, all of it works but is silent.
class Mixer {
public:
    // One playing of a clip. The number is never given again, so a stale one is harmless.
    using Voice = int;

    static Mixer& Get();
    Mixer();
    ~Mixer();

    // False when the machine has no sound device.
    bool Open();

    Voice Play(const AudioClip& clip, float volume = 1, bool loop = false);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    // With no device, a clip that does not loop is over at once.
    bool IsPlaying(Voice voice) const;
    // In seconds; 0 with no device.
    float Length(const AudioClip& clip);

    // Raised for every clip started, with its volume.
    base::Event<const AudioClip&, float> onPlay;

private:
    struct Channel {
        Voice voice = 0;
        const Mix_Chunk* samples = nullptr;
        bool loops = false;
    };

    Mix_Chunk* Decode(const AudioClip& clip);
    bool IsBusy(int channel) const;
    int ChannelOf(Voice voice) const;
    int FreeChannelFor(const Mix_Chunk* samples) const;

    bool open_ = false;
    Voice lastVoice_ = 0;
    std::vector<Channel> channels_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded_;  // Null for a malformed file.
};

}  // namespace engine
