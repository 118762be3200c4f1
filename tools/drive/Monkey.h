#pragma once

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace drive {

class VirtualGame;
struct Sighting;

// Clicks and drags at random on whatever takes input. It draws from a generator of its own, so that the
// game's rolls do not depend on it.
class Monkey {
public:
    Monkey(VirtualGame& game, std::uint64_t seed) : game_(game), generator_(seed) {}

    // Throws std::runtime_error at a dead end: a screen on which nothing takes input for a long while.
    // Prints the moves and the starts they took.
    void Play(int moves);

private:
    void MakeMove(int move);
    void Touch(const Sighting& target);
    float Roll();
    engine::Vec2 AnyPointOf(const engine::Rect& area);

    VirtualGame& game_;
    std::mt19937_64 generator_;
};

}  // namespace drive
