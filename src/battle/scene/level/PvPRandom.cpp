/*
 * Produces a repeatable sequence of numbers from a seed and shares one generator among its
 * callers. Seed fills and mixes a table, Next subtracts one entry from another and stores the
 * result back as the draw, and both forms of Range scale such draws to their limits.
 */
#include "battle/scene/level/PvPRandom.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/FirstUse.h"
#include "base/Numbers.h"

namespace Tavrin {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedConstant = 161803398;
constexpr int kLag = 21;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;
constexpr int kDefaultSeed = 100;

std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const std::int32_t difference = base::WrappingSub(a, b);
    return difference < 0 ? difference + kModulus : difference;
}

struct SharedGenerator {
    int publicSeed = kDefaultSeed;
    std::optional<PvPRandom> generator;
};

}  // namespace

void PvPRandom::Seed(int seed) {
    const std::int32_t magnitude = seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed);
    std::int32_t previous = kSeedConstant - magnitude;
    std::int32_t next = 1;
    state_[kTableSize] = previous;
    for (int i = 1; i < kTableSize; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the places 1 to 54 once:
        // 21, 42, 8 and so on.
        const int place = kLag * i % kTableSize;
        state_[place] = next;
        next = Subtract(previous, next);
        previous = state_[place];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kTableSize; ++i) {
            state_[i] = Subtract(state_[i], state_[1 + (i + kWarmUpLag) % kTableSize]);
        }
    }
    readIndex_ = 0;
    lagIndex_ = kLag;
}

int PvPRandom::Range(int low, int high) {
    if (low > high) throw std::invalid_argument("PvPRandom::Range: low is above high");
    // Held in 64 bits, since the width can exceed an int. An empty range still uses up a draw and
    // gives low. For 3 to 7, a sample of 0.6 gives 2 + 3 = 5.
    const std::int64_t width = std::int64_t{high} - low;
    if (width <= kModulus) return static_cast<int>(Sample() * width) + low;

    // One draw has only 31 bits, so a second gives it a sign.
    const double magnitude = Next();
    const double draw = Next() % 2 == 0 ? -magnitude : magnitude;
    const double share = (draw + (kModulus - 1.0)) / (2.0 * kModulus - 1.0);
    return static_cast<int>(static_cast<std::int64_t>(share * width) + low);
}

float PvPRandom::Range(float low, float high) {
    return (high - low) * static_cast<float>(Sample()) + low;
}

std::int32_t PvPRandom::Next() {
    readIndex_ = readIndex_ % kTableSize + 1;
    lagIndex_ = lagIndex_ % kTableSize + 1;
    std::int32_t draw = base::WrappingSub(state_[readIndex_], state_[lagIndex_]);
    // Keeps the draw below kModulus and so Sample below 1; otherwise Range could return its upper
    // limit.
    if (draw == kModulus) --draw;
    if (draw < 0) draw += kModulus;
    state_[readIndex_] = draw;
    return draw;
}

double PvPRandom::Sample() {
    return Next() * (1.0 / kModulus);
}

PvPRandom& PvPRandomList::GetInst(int /*idx*/) {
    auto& shared = base::FirstUse<SharedGenerator>();
    // Reset destroys the old generator, so a reference from GetInst must not be kept across it.
    if (!shared.generator) shared.generator.emplace(shared.publicSeed);
    return *shared.generator;
}

void PvPRandomList::Seed(int value) {
    base::FirstUse<SharedGenerator>().publicSeed = value;
}

void PvPRandomList::Reset() {
    base::FirstUse<SharedGenerator>().generator.reset();
}

}  // namespace Tavrin
