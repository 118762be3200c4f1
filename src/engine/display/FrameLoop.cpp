/*
 * Runs the main loop: handles the window's events, steps the scene by the real time gone by, then
 * sleeps until the next frame is due. Drawing is hooked to the scene's onRender for as long as the
 * loop runs.
 */
#include "engine/display/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Delegate.h"
#include "engine/display/Window.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A target below 1 counts as 1, which also avoids dividing by zero.
SteadyClock::duration FramePeriod() {
    return SteadyClock::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
}

}  // namespace

void RunFrameLoop(Window& window) {
    const base::Delegate<void()> show([&window] {
        window.DrawScene();
        window.Present();
    });
    Scene::Get().onRender += show;

    SteadyClock::time_point due = SteadyClock::now();
    // One period back, so that the first step gets about a frame's time and not zero.
    SteadyClock::time_point lastFrame = due - FramePeriod();
    while (!Application::IsQuitting()) {
        window.PumpEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        // Advances while minimised too, so the first step afterwards does not receive the whole
        // pause at once.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (!window.IsMinimised()) Scene::Get().Step(elapsed.count());
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    // The delegate refers to the window by reference, so it must not stay hooked after this
    // returns.
    Scene::Get().onRender -= show;
}

}  // namespace engine
