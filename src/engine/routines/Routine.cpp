/*
 * Starts routines and makes the waits that they suspend on, each of which is handed to the scene's
 * Scheduler. A RoutineHandle reaches the routine's state through a weak pointer, so keeping a
 * handle does not keep that state alive.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

RoutineHandle Start(Routine routine, const base::Tracked* owner) {
    Scheduler& scheduler = Scene::Get().Routines();
    const RoutineHandle handle = scheduler.Add(std::move(routine), owner);
    scheduler.Begin(handle);
    return handle;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Scene::Get().Routines().Suspend(*this, waiter);
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait Seconds(float gameSeconds) {
    // The moment is fixed here, not at co_await: Seconds(2) called at 10.5 is due at 12.5.
    return {Wait::Kind::GameTime, Time::PreciseNow() + gameSeconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::PreciseRealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->HasEnded();
}

void RoutineHandle::Stop() const {
    const auto state = state_.lock();
    if (!state || std::exchange(state->stopped, true)) return;
    // A coroutine must not be destroyed while it is running, so one that stops itself is only
    // marked.
    if (!state->executing) state->routine.reset();
}

Wait RoutineHandle::operator co_await() const {
    // The handle is captured by value because the wait can outlive this one.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const base::Tracked& owner, Routine routine) {
    return Start(std::move(routine), &owner);
}

RoutineHandle StartDetached(Routine routine) {
    return Start(std::move(routine), nullptr);
}

}  // namespace engine
