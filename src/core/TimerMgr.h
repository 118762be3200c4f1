#pragma once

#include "core/Timers.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The global list of delayed calls. It ends with the scene; real-time timers run on while the game is paused.
class TimerMgr : public engine::Behaviour {
public:
    static TimerMgr& Inst();

    void addTimer(Callback<> call, float time, bool realTime = false, bool loop = false, float interval = 0);
    void removeTimer(const Callback<>& call) { timers_.removeTimer(call); }
    void clearTimer() { timers_.clearTimer(); }

protected:
    void OnUpdate() override;

private:
    Timers timers_;
};

}  // namespace Tavrin
