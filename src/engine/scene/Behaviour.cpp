#include "engine/scene/Behaviour.h"

#include "engine/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Scene.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (dying_) return {};
    if (!Node().ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object " + Node().Path());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, so that its first step can already stop it.
    Scheduler& scheduler = Scene::Get().Routines();
    const RoutineHandle handle = routines_.emplace_back(scheduler.Add(std::move(routine), this));
    scheduler.Begin(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Behaviour::CancelAllInvokes() {
    Scene::Get().delayedCalls_->CancelAllOf(*this);
}

void Behaviour::Schedule(base::Delegate<void()> call, float delay, float interval) {
    Scene::Get().delayedCalls_->Add(std::move(call), delay, interval);
}

void Behaviour::Cancel(const base::Delegate<void()>& call) {
    Scene::Get().delayedCalls_->Cancel(call);
}

bool Behaviour::IsScheduled(const base::Delegate<void()>& call) const {
    return Scene::Get().delayedCalls_->Holds(call);
}

void Behaviour::OnFixedUpdate() {
    LeaveStep(Scene::kFixedStep);
}

void Behaviour::OnUpdate() {
    LeaveStep(Scene::kUpdateStep);
}

void Behaviour::OnLateUpdate() {
    LeaveStep(Scene::kLateStep);
}

void Behaviour::LeaveStep(int step) {
    idleSteps_ |= 1u << step;
    Scene::Get().stepsToTrim_ |= 1u << step;
}

void Behaviour::PauseUpdate() {
    PauseStep(Scene::kUpdateStep);
}

void Behaviour::ResumeUpdate() {
    RejoinStep(Scene::kUpdateStep);
}

void Behaviour::PauseFixedUpdate() {
    PauseStep(Scene::kFixedStep);
}

void Behaviour::ResumeFixedUpdate() {
    RejoinStep(Scene::kFixedStep);
}

void Behaviour::PauseLateUpdate() {
    PauseStep(Scene::kLateStep);
}

void Behaviour::ResumeLateUpdate() {
    RejoinStep(Scene::kLateStep);
}

void Behaviour::PauseStep(int step) {
    // Off the frame loop there is nothing to pause, and coming back will list it afresh.
    if (!IsActiveAndEnabled()) return;
    pausedSteps_ |= 1u << step;
    Scene::Get().stepsToTrim_ |= 1u << step;
}

void Behaviour::RejoinStep(int step) {
    const unsigned bit = 1u << step;
    if ((pausedSteps_ & bit) == 0) return;
    pausedSteps_ &= ~bit;
    // Until the step's list has been trimmed, a paused behaviour is still on it.
    if (inFrameLoop_ && ((idleSteps_ | listedSteps_) & bit) == 0) {
        listedSteps_ |= bit;
        Scene::Get().Rejoin(*this, step);
    }
}

void Behaviour::JoinFrameLoop() {
    Scene& scene = Scene::Get();
    if (!started_) scene.unstarted_.emplace_back(this);
    if (inFrameLoop_) return;
    inFrameLoop_ = true;
    joinOrder_ = ++scene.joinCount_;
    for (int step = 0; step < Scene::kSteps; ++step) {
        if (((idleSteps_ | pausedSteps_) & 1u << step) != 0) continue;
        scene.stepLoops_[step].push_back(this);
        listedSteps_ |= 1u << step;
    }
}

// Back in its place, it leaves the lists as a behaviour that never paused would, and in the same frame.
void Behaviour::LeaveFrameLoop() {
    for (int step = 0; step < Scene::kSteps; ++step) RejoinStep(step);
}

}  // namespace engine
