#include "core/Timers.h"

#include "core/GameBehaviour.h"

namespace Tavrin {
namespace {

// Restarts or retires a timer once its call is over, even when the call throws.
struct AfterFiring {
    ~AfterFiring() {
        timer.timeLeft = timer.interval;
        if (!timer.loop) timer.retired = true;
    }

    Timers::Timer& timer;
};

}  // namespace

void Timers::addTimer(Timer timer) {
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::removeTimer(const Callback<>& call) {
    for (const auto& timer : timers_) {
        if (timer->retired || timer->call != call) continue;
        timer->retired = true;
        return;
    }
}

void Timers::clearTimer() {
    for (const auto& timer : timers_) timer->retired = true;
    timers_.clear();
}

void Timers::updateTimer() {
    if (!timers_.empty()) Advance(GameBehaviour::delt(), 0);
}

void Timers::Advance(float gameSeconds, float realSeconds) {
    std::erase_if(timers_, [](const auto& timer) { return timer->retired || !timer->call; });
    const std::vector<std::shared_ptr<Timer>> lastFirst(timers_.rbegin(), timers_.rend());
    for (const auto& timer : lastFirst) {
        if (timer->retired) continue;
        timer->timeLeft -= timer->realTime ? realSeconds : gameSeconds;
        if (timer->timeLeft > 0) continue;
        const AfterFiring after{*timer};
        timer->call();
    }
}

}  // namespace Tavrin
