#pragma once

#include <array>
#include <cstdint>

namespace Tavrin {

// A seeded generator (Knuth's subtractive method). Two peers that make the same draws from the same seed see
// the same battle, so its sequence must never change.
class PvPRandom {
public:
    explicit PvPRandom(int seed) { Seed(seed); }

    void Seed(int seed);
    // From `low` up to, not including, `high`. Throws std::invalid_argument when low is above high.
    int Range(int low, int high);
    // Can give `high` itself, by rounding.
    float Range(float low, float high);

private:
    static constexpr int kTableSize = 55;

    std::int32_t Next();
    double Sample();

    std::array<std::int32_t, kTableSize + 1> state_{};  // Counted from 1.
    int readIndex_ = 0;
    int lagIndex_ = 0;
};

// Holds the generator that every deterministic roll of a battle draws from.
class PvPRandomList {
public:
    // The number only names the caller's use: all of them share one sequence.
    static PvPRandom& GetInst(int idx);
    // Takes effect at the first draw after the next Reset.
    static void Seed(int value);
    static void Reset();
};

}  // namespace Tavrin
