#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Jobs due at times of the server clock, checked once a second. None fires before that clock is synced.
class TimedEventBehaviour : public engine::Behaviour {
public:
    class TimedEvent {
    public:
        using TimedEventCall = Callback<>;
        static constexpr int RetryTime = 5;  // seconds

        // A repeating event, and a one-shot event.
        TimedEvent(base::DateTime nextTime, base::TimeSpan period, TimedEventCall call);
        TimedEvent(base::DateTime nextTime, TimedEventCall call);

        void DoAction(base::DateTime now);
        void UpdateTime() { nextFireTime += fireTimeSpan; }
        // The next run comes one period after the last success.
        void AdjustNextTime(base::DateTime lastSuccessTime) { nextFireTime = lastSuccessTime + fireTimeSpan; }
        void AdjustNextTime(std::uint64_t unixMilliseconds);
        // Asks for one more run shortly; granted only just after a regular run.
        void Retry();
        bool NeedRemove() const { return eventHasFired_; }
        const TimedEventCall& eventCall() const { return eventCall_; }

        base::DateTime nextFireTime;
        base::TimeSpan fireTimeSpan;
        bool active = true;

    private:
        TimedEventCall eventCall_;
        std::optional<base::DateTime> retryTime_;
        bool oneShot_ = false;
        bool eventHasFired_ = false;
    };

    static TimedEventBehaviour& GetInstance();

    // An event takes the place of an earlier one with an equal call.
    void RegisterEvent(std::shared_ptr<TimedEvent> event);
    std::shared_ptr<TimedEvent> RegisterEvent(base::DateTime nextTime, base::TimeSpan period,
                                              Callback<> call);
    std::shared_ptr<TimedEvent> RegisterEvent(base::DateTime nextTime, Callback<> call);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void DoCheck();

    std::vector<std::shared_ptr<TimedEvent>> eventList_;
    double lastCheckTime_ = 0;
};

}  // namespace Tavrin
