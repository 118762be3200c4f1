#pragma once

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace engine {

// The general random source. Unseeded, it differs from run to run.
class Random {
public:
    static void Seed(uint64_t seed);
    // Replaces the generator with one that gives values from 0 up to 1. An empty one puts it back.
    static void SetSource(std::function<double()> source);

    static float Value();
    static float Range(float low, float high);
    // `high` is excluded; an empty range gives `low`.
    static int Range(int low, int high);
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
};

}  // namespace engine
