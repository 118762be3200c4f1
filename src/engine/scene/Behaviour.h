#pragma once

#include <vector>

#include "base/Delegate.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

// A component that takes part in the frame loop, runs routines and makes delayed calls.
class Behaviour : public Component {
public:
    // Runs the routine up to its first wait. It ends when this behaviour is destroyed or its object is
    // deactivated; on an inactive object it does not start. Keep the handle to stop it alone.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls count game time, and fire even while the object is inactive.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        Schedule(Bound(method), delay, 0);
    }
    void Invoke(std::function<void()> call, float delay) { Schedule({this, std::move(call)}, delay, 0); }

    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval) {
        Schedule(Bound(method), delay, interval);
    }

    template <class T>
    void CancelInvoke(void (T::*method)()) {
        Cancel(Bound(method));
    }
    void CancelAllInvokes();

    template <class T>
    bool IsInvoking(void (T::*method)()) {
        return IsScheduled(Bound(method));
    }

protected:
    // Once, before the first update.
    virtual void OnStart() {}
    // A class that leaves one of these three as it is here has nothing to do in that step of the frame, and
    // its behaviours leave the step the first time they reach it; so an override never calls them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    // For an update that has nothing to do until something happens to this behaviour: it leaves the update
    // step, and ResumeUpdate puts it back in its place, so that it runs in the same order, and from the same
    // frame, as if it had never left. Call the pause only when the update would do nothing until the resume.
    void PauseUpdate();
    void ResumeUpdate();
    // The same for the fixed step and the late update.
    void PauseFixedUpdate();
    void ResumeFixedUpdate();
    void PauseLateUpdate();
    void ResumeLateUpdate();

    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    virtual void OnAppQuit() {}

private:
    friend class Scene;

    template <class T>
    base::Delegate<void()> Bound(void (T::*method)()) {
        return {static_cast<T*>(this), method};
    }

    void Schedule(base::Delegate<void()> call, float delay, float interval);
    void Cancel(const base::Delegate<void()>& call);
    bool IsScheduled(const base::Delegate<void()>& call) const;
    void JoinFrameLoop() final;
    void LeaveFrameLoop() final;
    void LeaveStep(int step);
    void PauseStep(int step);
    void RejoinStep(int step);
    void OnNodeDeactivated() final { StopAllRoutines(); }

    static constexpr int kStepBits = 3;  // One for each step of the frame.

    // One word, as small as the two flags and the idle steps alone were: in a crowded battle the behaviours
    // that the frame walks only just fit the cache. It comes first, so that the walk reads it in the line
    // that holds the table of virtual functions and the running flag.
    uint64_t started_ : 1 = false;
    uint64_t inFrameLoop_ : 1 = false;
    uint64_t idleSteps_ : kStepBits = 0;  // The steps of the frame that this behaviour's class leaves empty.
    uint64_t pausedSteps_ : kStepBits = 0;  // The steps that this behaviour has paused for a while.
    uint64_t listedSteps_ : kStepBits = 0;  // The steps whose lists hold this behaviour.
    // When it last joined the frame loop; each step's list goes in this order. Enough for a join every
    // microsecond for two centuries.
    uint64_t joinOrder_ : 53 = 0;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
