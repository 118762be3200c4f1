#pragma once

#include <memory>
#include <vector>

#include "core/Callback.h"

namespace Tavrin {

// Delayed and repeating calls, ticked by their owner. Of those due in one tick the last added fires first.
// A call may add and remove timers, and even destroy the list.
class Timers {
public:
    struct Timer {
        Callback<> call;
        float timeLeft = 0;
        bool loop = false;
        // What a looping timer restarts with; the overshoot is dropped.
        float interval = 0;
        bool realTime = false;
        bool retired = false;
    };

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { clearTimer(); }

    void addTimer(Callback<> call, float time, bool loop = false) {
        addTimer({std::move(call), time, loop, time});
    }
    void addTimer(Timer timer);
    // Removes the first timer with an equal call.
    void removeTimer(const Callback<>& call);
    void clearTimer();

    // Advances by the battle's frame step.
    void updateTimer();
    void Advance(float gameSeconds, float realSeconds);

private:
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace Tavrin
