/*
 * Builds sounds as vectors of floats, one value for each sample in time. Tone and Noise supply a
 * source that Follow calls once per sample, in order, with a gliding pitch; AddPartial adds one
 * decaying sine to an existing buffer, and Blow makes a whole note from harmonics. Taper smooths
 * the edges, and AddAt mixes one buffer into another. Phase and filter state live inside a single
 * call and the noise is seeded from its starting pitch, so the same call gives the same sound.
 */
#include "Synthesis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace Tavrin::Sound {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kSixtyDecibels = 6.9;  // As a natural logarithm.
constexpr double kHighestHertz = 14000;

double SecondsAt(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// Gives each sample the value of `next(hertz)`, under the glide's envelope.
template <class Source>
Samples Follow(const Glide& glide, Source next) {
    Samples samples(SampleCount(glide.seconds));
    // The pitch moves by equal ratios, not equal steps: halfway from 190 to 70 Hz it is near 115.
    const double step = std::pow(glide.toHertz / glide.fromHertz, 1.0 / samples.size());
    double hertz = glide.fromHertz;
    for (size_t i = 0; i < samples.size(); ++i, hertz *= step) {
        // The level holds at 1 through the attack, then falls as the cube of the time left, to 1/8
        // halfway down.
        const double left = std::min(1.0, (glide.seconds - SecondsAt(i)) / (glide.seconds - glide.attack));
        samples[i] = next(hertz) * left * left * left;
    }
    Taper(samples, glide.attack, 0);
    return samples;
}

}  // namespace

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

void AddAt(Samples& target, const Samples& source, double seconds, float gain) {
    // The time must not be negative, as the start is unsigned. Source and target must be different
    // vectors, since the resize would change both.
    const size_t start = SampleCount(seconds);
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void Taper(Samples& samples, double attackSeconds, double releaseSeconds) {
    const auto ramp = [&](auto sample, double seconds) {
        const int count = std::min<int>(SampleCount(seconds), samples.size());
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / count;
            // An S-curve, flat at both ends: a quarter of the way along it gives about 0.16.
            sample[i] *= share * share * (3 - 2 * share);
        }
    };
    ramp(samples.begin(), attackSeconds);
    ramp(samples.rbegin(), releaseSeconds);
}

void AddPartial(Samples& target, double hertz, double gain, double seconds) {
    if (hertz > kHighestHertz) return;
    const double kept = std::exp(-kSixtyDecibels / (seconds * kSampleRate));
    const std::complex<double> turn = std::polar(kept, hertz * kRadiansPerHertz);
    const size_t count = std::min<size_t>(target.size(), SampleCount(seconds * 1.5));
    // A turning, shrinking phasor saves a sine and an exponential per sample. It starts on the
    // real axis, so the imaginary part begins at 0.
    std::complex<double> phasor = gain;
    for (size_t i = 0; i < count; ++i, phasor *= turn) target[i] += phasor.imag();
}

Samples Tone(const Glide& glide) {
    double phase = 0;
    // Summing the phase keeps the wave unbroken while the pitch changes.
    return Follow(glide, [&](double hertz) { return std::sin(phase += hertz * kRadiansPerHertz); });
}

// White noise through a state-variable band-pass filter, made about equally loud at any pitch and focus.
Samples Noise(const Glide& glide, double focus) {
    std::minstd_rand random(static_cast<unsigned>(glide.fromHertz));
    double band = 0;
    double low = 0;
    return Follow(glide, [&](double hertz) {
        const double white = 2.0 * random() / random.max() - 1;
        const double tuning = std::tan(std::min(hertz, kHighestHertz) * kRadiansPerHertz / 2);
        const double passed = (band + tuning * (white - low)) / (1 + tuning * (tuning + 1 / focus));
        band = 2 * passed - band;
        low += 2 * tuning * passed;
        // The filter's peak gain is the focus and its width goes as tuning / focus, so the level
        // grows as the root of their product.
        return passed * 0.6 / std::sqrt(tuning * focus);
    });
}

Samples Blow(const Breath& breath, double hertz, double seconds) {
    constexpr double kRelease = 0.09;
    constexpr double kScoopSeconds = 0.04;
    constexpr double kSettleSeconds = 0.6;
    constexpr double kVibratoHertz = 5.2;
    // The release straddles the note's end: the ramp is halfway down at `seconds` and reaches
    // silence 45 ms later.
    Samples samples(SampleCount(seconds + kRelease / 2));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = SecondsAt(i);
        const double waver =
            std::min(1.0, time / kSettleSeconds) * std::sin(i * kVibratoHertz * kRadiansPerHertz);
        const double bend = breath.vibrato * waver - breath.scoop * std::exp(-time / kScoopSeconds);
        phase += hertz * (1 + bend) * kRadiansPerHertz;

        const std::complex<double> fundamental = std::polar(1.0, phase);
        std::complex<double> partial = 1;
        double sum = 0;
        // Each further multiplication by the fundamental gives the next harmonic, so one sine and
        // cosine per sample serve them all.
        for (const double strength : breath.harmonics) sum += strength * (partial *= fundamental).imag();
        samples[i] = sum * (1 + 0.1 * waver) * (1 - 0.3 * time / seconds);
    }
    Taper(samples, breath.attack, kRelease);
    return samples;
}

}  // namespace Tavrin::Sound
