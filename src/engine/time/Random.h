#pragma once

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace engine {

// The general random source. Unseeded, it differs from run to run.
class Random {
public:
    // Seeds the sound picks as well.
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

// Picks what is heard: one clip of several, one tune of a list. It draws from a generator of its own, so
// that a clip that is missing, muted or never played changes nothing that the general source decides, such
// as the course of a battle.
class SoundRandom {
public:
    // `high` is excluded; an empty range gives `low`.
    static int Range(int low, int high);
};

}  // namespace engine
