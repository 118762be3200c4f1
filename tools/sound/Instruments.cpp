/*
 * Renders single notes as mono samples and finds the function that does so from an instrument's
 * name. A lookup yields an entry in a constant table, whose function pointer takes a pitch in
 * hertz and a length in seconds. Behind it, plucked strings sum decaying partials in Pluck, struck
 * things sum the modes given to Strike, and winds go through Blow, with bursts from Noise or Tone
 * laid over some of them. Nothing is kept between calls, so equal arguments give equal samples.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Tavrin::Sound {
namespace {

constexpr double kStrikeSeconds = 0.002;
constexpr double kDampSeconds = 0.25;

struct PluckedString {
    double pluckedAt;  // As a share of its length; nearer the end is brighter.
    double softness;   // How much weaker each higher partial is.
    double ringSeconds;
};

// Higher partials are a little sharp, as on a stiff string, and die sooner.
Samples Pluck(const PluckedString& string, double hertz, double seconds) {
    constexpr int kPartials = 14;
    constexpr double kStiffness = 0.00012;
    // The buffer outlasts the note by the damping time, so the closing ramp falls after the length
    // asked for and not inside it.
    Samples samples(SampleCount(seconds + kDampSeconds));
    for (int n = 1; n <= kPartials; ++n) {
        // A partial with a node where the string is plucked stays nearly silent: at 0.11 the ninth
        // gets sin(0.99 pi), about 0.03.
        const double gain = std::sin(n * std::numbers::pi * string.pluckedAt) / std::pow(n, string.softness);
        AddPartial(samples, hertz * n * (1 + kStiffness * (n * n - 1)), gain * 0.7,
                   string.ringSeconds / (1 + 0.0009 * hertz * n));
    }
    AddAt(samples, Noise({2600, 1500, 0.02}, 1.5), 0, 0.05f);
    Taper(samples, kStrikeSeconds, kDampSeconds);
    return samples;
}

struct Mode {
    double ratio;
    double gain;
    double seconds;
};

// A struck body, whose first mode rings longest.
Samples Strike(double hertz, std::initializer_list<Mode> modes, double attack = kStrikeSeconds) {
    // The list must not be empty, and its first mode sets the length of the whole sound: a later
    // mode that rings longer is cut off there.
    Samples samples(SampleCount(modes.begin()->seconds));
    for (const Mode& mode : modes) AddPartial(samples, hertz * mode.ratio, mode.gain, mode.seconds);
    Taper(samples, attack, modes.begin()->seconds / 4);
    return samples;
}

Samples Zither(double hertz, double seconds) {
    constexpr double kLeftToRing = 0.9;
    return Pluck({0.16, 1.35, 4.2}, hertz, seconds + kLeftToRing);
}

Samples Lute(double hertz, double seconds) {
    return Pluck({0.11, 1.05, 1.4}, hertz, seconds);
}

Samples Bass(double hertz, double seconds) {
    return Pluck({0.27, 1.5, 3.2}, hertz, seconds);
}

Samples Flute(double hertz, double seconds) {
    Samples samples = Blow({{0.5, 0.13, 0.08, 0.02, 0.012}, 0.05, 0.02, 0.006}, hertz, seconds);
    AddAt(samples, Noise({2 * hertz, 2 * hertz, seconds + 0.05, 0.03}, 5), 0, 0.035f);
    return samples;
}

Samples Horn(double hertz, double seconds) {
    return Blow({{0.32, 0.26, 0.19, 0.11, 0.06, 0.035, 0.02, 0.01}, 0.06, 0.035, 0.003}, hertz, seconds);
}

Samples Bell(double hertz, double) {
    return Strike(hertz, {{1, 0.6, 1.5}, {2, 0.12, 0.9}, {2.76, 0.16, 0.5}, {5.4, 0.07, 0.2}});
}

Samples Gong(double, double) {
    // The modes at 1 and 1.015 lie about 1.5 Hz apart, so they drift in and out of step and the
    // gong throbs slowly.
    return Strike(98,
                  {{1, 0.45, 4.5},
                   {1.015, 0.2, 4},
                   {1.52, 0.3, 3.6},
                   {2.03, 0.28, 3.2},
                   {2.71, 0.22, 3},
                   {3.43, 0.17, 2.6},
                   {4.37, 0.14, 2.4},
                   {5.62, 0.1, 2},
                   {7.1, 0.07, 1.7},
                   {9.4, 0.05, 1.3},
                   {12.7, 0.03, 1}},
                  0.012);
}

Samples Drum(double, double) {
    Samples samples = Strike(72, {{1, 0.6, 0.7}, {1.59, 0.35, 0.4}, {2.3, 0.25, 0.3}, {3.5, 0.15, 0.15}});
    AddAt(samples, Tone({190, 70, 0.14}), 0, 0.5f);
    AddAt(samples, Noise({900, 300, 0.06}, 1), 0, 0.25f);
    return samples;
}

Samples Tom(double, double) {
    Samples samples = Strike(185, {{1, 0.6, 0.3}, {1.59, 0.3, 0.18}, {2.14, 0.2, 0.12}});
    AddAt(samples, Noise({1800, 700, 0.04}, 1), 0, 0.25f);
    return samples;
}

Samples Block(double, double) {
    // A wave at 880 Hz lasts 1.1 ms, so the usual 2 ms attack would blunt the knock.
    return Strike(880, {{1, 0.7, 0.1}, {1.83, 0.25, 0.06}, {3.1, 0.12, 0.03}}, 0.0005);
}

Samples Cymbal(double, double) {
    Samples samples = Noise({6500, 5000, 0.6}, 1.2);
    AddAt(samples, Strike(1170, {{1, 0.2, 0.5}, {1.47, 0.2, 0.4}, {2.31, 0.2, 0.4}, {3.23, 0.15, 0.3}}), 0,
          1);
    return samples;
}

constexpr Instrument kInstruments[] = {
    {"zither", Zither, -0.3f}, {"lute", Lute, 0.35f},   {"bass", Bass, 0},        {"flute", Flute, 0.2f},
    {"horn", Horn, -0.15f},    {"bell", Bell, 0.1f},    {"gong", Gong, -0.1f},    {"drum", Drum, 0},
    {"tom", Tom, -0.25f},      {"block", Block, 0.25f}, {"cymbal", Cymbal, 0.3f},
};

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    // The result points into the constant table, so callers may keep it and never free it.
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace Tavrin::Sound
