/*
 * Maps a fraction of time to eased progress. Ten families are written only as their "in" shape;
 * Evaluate picks the family and variant by arithmetic on the enumeration and derives "out" and
 * "in-out" by mirroring. Linear, spring and punch stand outside that table. The ends are settled
 * before a shape is called, so the shapes need not hit them exactly.
 */
#include "kit/tween/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/Math.h"

namespace kit {
namespace {

using engine::kPi;

constexpr float kBackOvershoot = 1.70158f;  // overshoots by a tenth
constexpr float kSwingPeriod = 0.3f;

template <int Power>
float Polynomial(float t) {
    return std::pow(t, static_cast<float>(Power));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    // The power alone would start at about 0.001 instead of 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// A ball's fall and three ever lower hops, seen backwards.
float Bounce(float t) {
    constexpr float kFalls = 2.75f;  // the whole motion, in lengths of the first fall
    struct Hop {
        float end, peak, height;
    };
    constexpr Hop kHops[] = {
        {1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {kFalls, 2.625f, 1 / 64.f}};
    const float time = (1 - t) * kFalls;
    for (const Hop& hop : kHops) {
        // Each hop is a parabola that is zero at its end, where the next takes over. For t = 0.5
        // the time is 1.375, which falls in the second hop: 0.25 - 0.125 * 0.125 = 0.234.
        if (time <= hop.end) return hop.height - (time - hop.peak) * (time - hop.peak);
    }
    return 0;
}

float Back(float t) {
    // Dips to about -0.1 near t = 0.42 before it rises to 1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float Elastic(float t) {
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kSwingPeriod);
}

float Spring(float t) {
    constexpr float kHalfSwings = 4.5f;
    // The swing's phase grows with the square of t, so the swings quicken while the cubed factor
    // shrinks them to nothing at 1.
    return 1 - std::cos(t * t * kHalfSwings * kPi) * std::pow(1 - t, 3.f);
}

float Punch(float t) {
    // The swing halves with each tenth of the duration. It is not quite zero at 1, which is why
    // Evaluate returns 0 there itself.
    return std::exp2(-10 * t) * std::sin(t * 2 * kPi / kSwingPeriod);
}

// The "in" shape of each family, in the order of the enumeration, where each has its in, out and in-out.
constexpr float (*kFamilies[])(float) = {Polynomial<2>, Polynomial<3>, Polynomial<4>, Polynomial<5>, Sine,
                                         Expo,          Circ,          Bounce,        Back,          Elastic};
enum Variant { kIn, kOut, kInOut, kVariantCount };
// Checks the number of families only; their order has to be kept by hand.
static_assert(static_cast<int>(Ease::spring) - static_cast<int>(Ease::inQuad) ==
              std::size(kFamilies) * kVariantCount);

}  // namespace

float Evaluate(Ease ease, float time) {
    // Written as a negation so that a NaN gives 0 too.
    if (!(time > 0)) return 0;
    if (time >= 1) return ease == Ease::punch ? 0 : 1;
    if (ease == Ease::linear) return time;
    if (ease == Ease::spring) return Spring(time);
    if (ease == Ease::punch) return Punch(time);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::inQuad);
    // outCubic has index 4: 4 / 3 picks the second family, the cubic, and 4 % 3 the "out" variant.
    // At time 0.5 that gives 1 - 0.125 = 0.875.
    const auto shape = kFamilies[index / kVariantCount];
    switch (index % kVariantCount) {
        case kIn: return shape(time);
        case kOut: return 1 - shape(1 - time);
        // Each half runs the shape at double speed and half height. For inOutQuad at 0.75 this is
        // 1 - 0.25 / 2 = 0.875.
        default: return time < 0.5f ? shape(2 * time) / 2 : 1 - shape(2 - 2 * time) / 2;
    }
}

}  // namespace kit
