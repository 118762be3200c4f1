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
    void LeaveStep(int step);
    void OnNodeDeactivated() final { StopAllRoutines(); }

    std::vector<RoutineHandle> routines_;
    bool started_ = false;
    bool inFrameLoop_ = false;
    unsigned idleSteps_ = 0;  // A bit for each step of the frame that this behaviour's class leaves empty.
};

}  // namespace engine
