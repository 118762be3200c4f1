/*
 * Mixes a score for two ears and writes the result as a WAV file. Perform adds the notes and
 * layers to both ears, then adds echoes, folds a loop's tail back onto its start and scales the
 * whole to the wanted peak; a sound that plays once is trimmed last. Both ears come out of each
 * step equally long, which TrimSilence and WriteWave count on when they index both by the length
 * of the first.
 */
#include "Mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Tavrin::Sound {
namespace {

constexpr double kEchoSeconds = 2;
constexpr float kOffBeatForce = 0.8f;
constexpr float kInaudible = 0.001f;
constexpr double kLastFadeSeconds = 0.01;

void PlayVoice(const Voice& voice, const Score& score, Stereo& sound) {
    const double beatSeconds = 60 / score.tempo;
    // Without a loop, loopBeats is 0 and each note sounds once. In a loop of 16 beats, a note at
    // beat 2 of an 8-beat voice sounds at 2 and 10.
    const double end = std::max(score.loopBeats, voice.beats);
    const float pan = voice.instrument->pan;
    std::map<std::pair<double, double>, Samples> played;
    for (const Note& note : voice.notes) {
        Samples& samples = played[{note.hertz, note.beats}];
        if (samples.empty()) samples = voice.instrument->play(note.hertz, note.beats * beatSeconds);
        const float gain = voice.gain * note.force * (note.beat == std::floor(note.beat) ? 1 : kOffBeatForce);
        for (double beat = note.beat; beat < end; beat += voice.beats) {
            AddAt(sound[0], samples, beat * beatSeconds, gain * (1 - pan));
            AddAt(sound[1], samples, beat * beatSeconds, gain * (1 + pan));
        }
    }
}

// The sound of a hall: echoes that grow duller, then smeared. Each ear has delays of its own.
Samples Echoes(const Samples& dry, int ear) {
    constexpr float kFeedback = 0.82f;
    constexpr float kDulling = 0.35f;
    constexpr float kSmear = 0.5f;
    constexpr int kEarOffset = 31;
    Samples wet(dry.size());
    // Each line is a ring read just before it is overwritten, so a sample returns after 27 to 43
    // ms. Feedback below 1 makes the echoes die: at 0.82 a round they are 60 dB down after about
    // 35 rounds, at most 1.5 seconds, which fits the tail that Perform adds.
    for (const int delay : {1201, 1327, 1459, 1583, 1709, 1847}) {
        Samples line(delay + ear * kEarOffset);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& echo = line[i % line.size()];
            wet[i] += echo * 0.2f;
            dulled = std::lerp(echo, dulled, kDulling);
            echo = dry[i] + dulled * kFeedback;
        }
    }
    for (const int delay : {563, 379, 211}) {
        Samples line(delay + ear * kEarOffset);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& held = line[i % line.size()];
            // An all-pass step: it spreads the echoes in time but leaves the strength of each
            // frequency as it was.
            const float fed = wet[i] + held * kSmear;
            wet[i] = held - fed * kSmear;
            held = fed;
        }
    }
    return wet;
}

void WrapRound(Samples& samples, size_t length) {
    // The length must not be 0. A long tail folds over more than once: with a length of 100,
    // sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void ScaleToPeak(Stereo& sound, float peak) {
    // Starting from the threshold rather than 0 keeps silence from causing a division by zero.
    float loudest = kInaudible;
    for (const Samples& ear : sound) {
        for (const float sample : ear) loudest = std::max(loudest, std::abs(sample));
    }
    for (Samples& ear : sound) {
        for (float& sample : ear) sample *= peak / loudest;
    }
}

void TrimSilence(Stereo& sound) {
    size_t length = sound[0].size();
    while (length > 0 && std::abs(sound[0][length - 1]) + std::abs(sound[1][length - 1]) < kInaudible)
        --length;
    for (Samples& ear : sound) {
        ear.resize(length);
        Taper(ear, 0, kLastFadeSeconds);
    }
}

}  // namespace

Stereo Perform(const Score& score) {
    Stereo sound;
    for (const auto& [name, voice] : score.voices) PlayVoice(voice, score, sound);
    for (const Layer& layer : score.layers) {
        const Samples samples = layer.focus > 0 ? Noise(layer.glide, layer.focus) : Tone(layer.glide);
        for (Samples& ear : sound) AddAt(ear, samples, layer.at, layer.gain);
    }
    const int loopLength = SampleCount(score.loopBeats * 60 / score.tempo);
    for (int ear = 0; ear < 2; ++ear) {
        Samples& samples = sound[ear];
        if (score.room > 0) {
            // The ears grow first because Echoes returns no more samples than it is given.
            samples.resize(samples.size() + SampleCount(kEchoSeconds));
            AddAt(samples, Echoes(samples, ear), 0, score.room);
        }
        if (loopLength > 0) WrapRound(samples, loopLength);
    }
    ScaleToPeak(sound, score.peak);
    // A loop keeps its exact length, as trimming or fading its end would break the seam.
    if (loopLength == 0) TrimSilence(sound);
    return sound;
}

void WriteWave(const Stereo& sound, const std::filesystem::path& file) {
    constexpr int kSampleBytes = 2;
    constexpr int kFrameBytes = 2 * kSampleBytes;
    constexpr int kFormatBytes = 16;
    constexpr int kHeaderBytes = 36;
    constexpr int kUncompressed = 1;
    const std::uint32_t dataBytes = sound[0].size() * kFrameBytes;
    std::string bytes = "RIFF";
    const auto put = [&](std::uint32_t value, int size) {
        // Lowest byte first: 44100, or 0xAC44, goes out as 44 AC 00 00.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    put(kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kUncompressed, 2);
    put(sound.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // A score may ask for a peak above 1, hence the clamp. Negative values wrap to 32 bits,
        // whose low two bytes are the 16-bit pattern needed.
        for (const Samples& ear : sound)
            put(std::lround(std::clamp(ear[i], -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a failed write to light, where the stream's destructor would hide it.
    if (!(out << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace Tavrin::Sound
