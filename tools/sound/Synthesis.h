#pragma once

#include <vector>

// The raw material of every sound: ringing partials, gliding tones and filtered noise.
namespace Tavrin::Sound {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

int SampleCount(double seconds);

// Adds `source`, times `gain`, to `target` from `seconds` on, and lengthens the target as needed.
void AddAt(Samples& target, const Samples& source, double seconds, float gain);

// Ramps the start up and the end down, so that neither clicks.
void Taper(Samples& samples, double attackSeconds, double releaseSeconds);

// A sine that is struck and dies away, falling by 60 dB in `seconds`.
void AddPartial(Samples& target, double hertz, double gain, double seconds);

// A sound that swells for `attack`, then dies away by `seconds`, while its pitch glides.
struct Glide {
    double fromHertz = 0;
    double toHertz = 0;
    double seconds = 0;
    double attack = 0.002;
};

Samples Tone(const Glide& glide);
// A band of noise about the pitch. A `focus` of 1 is a hiss, and 10 nearly a whistle.
Samples Noise(const Glide& glide, double focus);

// A held note of a wind instrument. `harmonics` are the strengths of its partials.
struct Breath {
    std::vector<double> harmonics;
    double attack = 0;
    double scoop = 0;    // How far under its pitch the note starts, as a share of it.
    double vibrato = 0;  // Likewise, once the note has settled.
};

Samples Blow(const Breath& breath, double hertz, double seconds);

}  // namespace Tavrin::Sound
