#pragma once

namespace engine {

// The frame clock, in seconds. Game time is real time multiplied by the scale. A scale of two or more is
// played as that many whole frames to each real one, each as long in game time as a frame at scale 1, so that
// whatever steps once a frame, or counts frames, goes the same way at every speed.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A longer frame counts as this long in game time, so a stall does not fast-forward a battle.
    static constexpr float kLongestFrame = 1.0f / 3;

    // The game time that this frame covers; during a fixed step, kFixedStep.
    static float Delta();
    static float UnscaledDelta();
    // Delta, averaged over the last few frames.
    static float SmoothDelta();

    // Since the start, as of the beginning of this frame.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static float RealNow() { return static_cast<float>(PreciseRealNow()); }
    static double PreciseNow();
    static double PreciseRealNow();
    static int FrameCount();
    // Whether a moment of game time has come, forgiving the rounding of summed frames.
    static bool HasReached(double moment) { return PreciseNow() + kRounding >= moment; }
    static bool HasReachedReal(double moment) { return PreciseRealNow() + kRounding >= moment; }

    // A new scale counts from the next frame.
    static float Scale();
    // The frames that one real frame holds at this scale.
    static int FramesPerRealFrame();
    static void SetScale(float scale);

    // The cap that the window's loop and the virtual clock keep to. 36 at first.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Scene;
    static constexpr double kRounding = 1e-6;

    // One of the frames that share a real frame, and its real time, equally.
    static void BeginFrame(float realSeconds, int shares = 1);
    // True while another fixed step is due in this frame.
    static bool NextFixedStep();
};

}  // namespace engine
