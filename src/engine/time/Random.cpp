/*
 * Draws from two generators, one general and one for sounds, which Seed starts alike. General
 * draws go through Sample, where a source given to SetSource takes the generator's place; sound
 * draws bypass that source.
 */
#include "engine/time/Random.h"

#include <random>

#include "base/FirstUse.h"

namespace engine {
namespace {

struct Generator {
    std::mt19937_64 bits{std::random_device()()};
    std::mt19937_64 soundBits{std::random_device()()};
    std::function<double()> source;
};

Generator& State() {
    return base::FirstUse<Generator>();
}

// From 0 up to 1. The library's distributions are not used, as they differ between implementations.
double ToUnit(uint64_t bits) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays just
    // below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

double Sample() {
    Generator& generator = State();
    return generator.source ? generator.source() : ToUnit(generator.bits());
}

// `high` is above `low`.
int IntegerIn(int low, int high, double sample) {
    // Taken in 64 bits, since the distance between two ints can overflow an int. From 3 to 7 the
    // width is 4: a sample of 0.5 gives 5, and even a sample of 1 is held to 6.
    const int64_t width = int64_t{high} - low;
    return static_cast<int>(low + std::min(static_cast<int64_t>(sample * width), width - 1));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    State().bits.seed(seed);
    State().soundBits.seed(seed);
}

void Random::SetSource(std::function<double()> source) {
    State().source = std::move(source);
}

float Random::Value() {
    return static_cast<float>(Sample());
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    // An empty range returns before Sample is called, so it uses up no draw.
    return high <= low ? low : IntegerIn(low, high, Sample());
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area; without it they would crowd at the
    // centre. A quarter of the area lies within radius 0.5, the root of 0.25.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - z * z);
    return Vec3(ring * std::cos(angle), ring * std::sin(angle), z) * std::cbrt(Value());
}

int SoundRandom::Range(int low, int high) {
    return high <= low ? low : IntegerIn(low, high, ToUnit(State().soundBits()));
}

}  // namespace engine
