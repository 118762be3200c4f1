/*
 * Plays clips on a fixed set of SDL_mixer channels and gives each playing a number, its voice.
 * Play decodes the clip, or takes it from the cache, picks an idle channel and records the voice
 * there. SetVolume, Stop and IsPlaying look the channel up again from the voice, so one that has
 * ended or lost its channel matches nothing. With no open device the same records are kept, but
 * nothing is decoded or sounded.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;
// Twenty soldiers striking together would otherwise clip, and leave no channel for anything else.
constexpr int kMostCopiesAtOnce = 4;

// Asked first, because opening a device that is not there makes the system's sound library fill the terminal.
bool HasSoundDevice() {
    // SDL gives a negative count when it cannot list the devices, so only an exact 0 is taken as
    // having none.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && SDL_GetNumAudioDevices(0) != 0;
}

// Mix_Volume takes a negative volume as a question and changes nothing, hence the clamp. With
// SDL_mixer's 128 steps, 0.5 becomes 64.
int ToMixerVolume(float volume) {
    return base::RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

Mixer& Mixer::Get() {
    return base::FirstUse<Mixer>();
}

Mixer::Mixer() : channels_(kChannelCount) {}

Mixer::~Mixer() {
    if (!open_) return;
    // The chunks have to be freed while the mixer is still open; left to the member's own
    // destructor, they would go after it had closed.
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
    // Only success is remembered, so a call after a failure tries the device again.
    if (open_) return true;
    open_ =
        HasSoundDevice() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("No sound device can be opened; playing without sound");
    }
    return open_;
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    if (!clip) return voice;
    // Raised before a channel is looked for, so listeners also hear of clips that find no room or
    // have no device.
    onPlay(clip, volume);
    Mix_Chunk* samples = open_ ? Decode(clip) : nullptr;
    const int channel = FreeChannelFor(samples);
    if (channel == kNoChannel) return voice;
    // A clip without samples takes a channel too, and if it loops it holds that channel until
    // Stop.
    channels_[channel] = {voice, samples, loop};
    if (samples) {
        Mix_Volume(channel, ToMixerVolume(volume));
        Mix_PlayChannel(channel, samples, loop ? kForever : 0);
    }
    return voice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (open_ && channel != kNoChannel) Mix_Volume(channel, ToMixerVolume(volume));
}

void Mixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    // Clearing the record is what ends a looping voice, since IsBusy goes by its loops flag even
    // with no device.
    channels_[channel] = {};
    if (open_) Mix_HaltChannel(channel);
}

bool Mixer::IsPlaying(Voice voice) const {
    return ChannelOf(voice) != kNoChannel;
}

float Mixer::Length(const AudioClip& clip) {
    const Mix_Chunk* samples = open_ && clip ? Decode(clip) : nullptr;
    int rate = 0;
    int speakers = 0;
    Uint16 format = 0;
    if (!samples || !Mix_QuerySpec(&rate, &format, &speakers)) return 0;
    // Bytes divided by bytes per second: at 44100 Hz, two speakers and 16 bits a second takes
    // 176400 bytes, so 352800 bytes last 2 seconds.
    return static_cast<float>(samples->alen) / (rate * speakers * (SDL_AUDIO_BITSIZE(format) / 8));
}

Mix_Chunk* Mixer::Decode(const AudioClip& clip) {
    // A failed load leaves its null entry in the map, so each bad file is tried and logged once.
    const auto [entry, isNew] = decoded_.try_emplace(clip.File());
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.File().c_str()), Mix_FreeChunk);
        if (!entry->second) Log::Error(fmt::format("{}: cannot be played: {}", clip.File(), Mix_GetError()));
    }
    return entry->second.get();
}

// A looping channel is busy until Stop clears it; any other becomes free by itself when SDL_mixer
// has finished it.
bool Mixer::IsBusy(int channel) const {
    return channels_[channel].loops || (open_ && Mix_Playing(channel));
}

int Mixer::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel].voice == voice && IsBusy(channel)) return channel;
    }
    return kNoChannel;
}

// Gives the last idle channel, or none when all are busy. A fifth copy of samples that already
// play four times is refused even if channels are idle; clips without samples are not counted.
int Mixer::FreeChannelFor(const Mix_Chunk* samples) const {
    int free = kNoChannel;
    int copies = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!IsBusy(channel)) {
            free = channel;
        } else if (samples && channels_[channel].samples == samples) {
            ++copies;
        }
    }
    return copies < kMostCopiesAtOnce ? free : kNoChannel;
}

}  // namespace engine
