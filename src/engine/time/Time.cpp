/*
 * Keeps game time, real time and fixed-step time in one shared FrameClock. BeginFrame advances the
 * first two, then repeated calls of NextFixedStep let the third catch up. The call that returns
 * false also ends the fixed step, so Delta gives the frame's length again.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "base/FirstUse.h"

namespace engine {
namespace {

// The newest frame's share of the smoothed frame time.
constexpr float kSmoothing = 0.2f;

struct FrameClock {
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothUnscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    int frameCount = 0;
    int targetFrameRate = 36;
    bool inFixedStep = false;
};

FrameClock& State() {
    return base::FirstUse<FrameClock>();
}

}  // namespace

float Time::Delta() {
    return State().inFixedStep ? kFixedStep : State().delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

float Time::SmoothDelta() {
    return State().smoothDelta;
}

double Time::PreciseNow() {
    return State().now;
}

double Time::PreciseRealNow() {
    return State().realNow;
}

int Time::FrameCount() {
    return State().frameCount;
}

float Time::Scale() {
    return State().scale;
}

int Time::FramesPerRealFrame() {
    // Drops the fraction: a scale of 2.7 gives 2, and one below 1, zero included, gives 1.
    return std::max(1, static_cast<int>(State().scale));
}

void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(1, framesPerSecond);
}

void Time::BeginFrame(float realSeconds, int shares) {
    FrameClock& clock = State();
    // Only game time is capped. A stall of one second at scale 1 adds a third of a second to it,
    // but the full second to real time.
    const float counted = std::min(realSeconds, kLongestFrame) / static_cast<float>(shares);
    realSeconds /= static_cast<float>(shares);
    // The first frame gets full weight, so the average starts at its length instead of climbing
    // from 0.
    clock.smoothUnscaledDelta += (counted - clock.smoothUnscaledDelta) * (clock.frameCount ? kSmoothing : 1);
    clock.smoothDelta = clock.smoothUnscaledDelta * clock.scale;
    clock.unscaledDelta = realSeconds;
    clock.delta = counted * clock.scale;
    clock.realNow += realSeconds;
    clock.now += clock.delta;
    ++clock.frameCount;
}

bool Time::NextFixedStep() {
    FrameClock& clock = State();
    // A step is due once game time reaches its end. With game time at 0.05 and fixed time at 0,
    // two steps run, and the remaining 0.01 counts towards a later frame.
    clock.inFixedStep = HasReached(clock.fixedNow + kFixedStep);
    if (clock.inFixedStep) clock.fixedNow += kFixedStep;
    return clock.inFixedStep;
}

}  // namespace engine
