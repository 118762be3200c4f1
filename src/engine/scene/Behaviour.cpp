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

void Behaviour::JoinFrameLoop() {
    Scene& scene = Scene::Get();
    if (!started_) scene.unstarted_.emplace_back(this);
    if (std::exchange(inFrameLoop_, true)) return;
    for (int step = 0; step < Scene::kSteps; ++step) {
        if ((idleSteps_ & 1u << step) == 0) scene.stepLoops_[step].push_back(this);
    }
}

}  // namespace engine
