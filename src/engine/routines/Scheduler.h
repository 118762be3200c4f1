#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

// One started routine.
struct RoutineState {
    bool HasEnded() const { return stopped || (owner && !owner->Alive()); }

    std::optional<Routine> routine;
    std::optional<base::LifeSign> owner;
    // The innermost awaited task, where the routine goes on.
    std::coroutine_handle<> resumeAt;
    Wait wait;
    int waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;
};

// Keeps the started routines and resumes each when its wait is over, in the order they were started.
class Scheduler {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    RoutineHandle Add(Routine routine, const base::Tracked* owner);
    // Runs an added routine to its first wait.
    void Begin(const RoutineHandle& handle);
    void Resume(Phase phase);
    // Parks the routine that is executing.
    void Suspend(Wait wait, std::coroutine_handle<> resumeAt);

    void StopAll();
    // Forgets the routines that have ended.
    void Sweep();

private:
    static bool IsDue(const RoutineState& state, Phase phase);
    void Execute(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineState* executing_ = nullptr;
};

}  // namespace engine
