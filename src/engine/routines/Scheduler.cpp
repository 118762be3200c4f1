/*
 * Advances started coroutines from one wait to the next. Add lists a routine, Begin runs its first
 * stretch, and Resume then checks the list in a given phase and hands those that are due to
 * Execute. Execute publishes the running state in executing_, which is where Suspend stores the
 * next wait and the innermost handle. Stopping only sets a flag; Sweep takes the entry off the
 * list later.
 */
#include "engine/routines/Scheduler.h"

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace engine {

RoutineHandle Scheduler::Add(Routine routine, const base::Tracked* owner) {
    const auto state = routines_.emplace_back(std::make_shared<RoutineState>());
    // Read before the move below, which leaves the argument without its frame.
    state->resumeAt = routine.frame_;
    state->routine.emplace(std::move(routine));
    if (owner) state->owner = owner->Life();
    RoutineHandle handle;
    handle.state_ = state;
    return handle;
}

void Scheduler::Begin(const RoutineHandle& handle) {
    if (handle.IsRunning()) Execute(*handle.state_.lock());
}

void Scheduler::Resume(Phase phase) {
    // By index, since the list grows during the walk.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.HasEnded()) continue;
        bool due = false;
        if (!Guard([&] { due = IsDue(state, phase); })) state.stopped = true;
        if (due && !state.HasEnded()) Execute(state);
    }
}

bool Scheduler::IsDue(const RoutineState& state, Phase phase) {
    const Wait& wait = state.wait;
    // A wait made in frame 10 is due in the Update phase of frame 11 at the earliest, even for
    // Seconds(0).
    const bool laterFrame = phase == Phase::Update && Time::FrameCount() > state.waitingSinceFrame;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::GameTime: return laterFrame && Time::HasReached(wait.due);
        case Wait::Kind::RealTime: return laterFrame && Time::HasReachedReal(wait.due);
        case Wait::Kind::Condition: return laterFrame && wait.condition();
        case Wait::Kind::FixedStep: return phase == Phase::FixedStep;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    }
    return false;
}

void Scheduler::Execute(RoutineState& state) {
    // Calls nest when a routine starts another: the outer state must come back afterwards, or its
    // next wait would be stored in the wrong routine.
    RoutineState* outer = std::exchange(executing_, &state);
    state.executing = true;
    state.resumeAt.resume();
    state.executing = false;
    executing_ = outer;

    if (state.routine->await_ready()) {
        state.stopped = true;
        Guard([&] { state.routine->await_resume(); });
    }
    // A routine that stopped itself loses its frame here, once it is suspended, since Sweep passes
    // over executing ones.
    if (state.HasEnded()) state.routine.reset();
}

void Scheduler::Suspend(Wait wait, std::coroutine_handle<> resumeAt) {
    executing_->wait = std::move(wait);
    executing_->resumeAt = resumeAt;
    executing_->waitingSinceFrame = Time::FrameCount();
}

void Scheduler::StopAll() {
    for (const auto& state : routines_) state->stopped = true;
    Sweep();
}

void Scheduler::Sweep() {
    // Dropping a routine runs the destructors of its locals, which may start others: that waits until the
    // list is in order again.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(routines_, [&](const auto& state) {
        if (!state->HasEnded() || state->executing) return false;
        ended.push_back(state);
        return true;
    });
}

}  // namespace engine
