/*
 * Runs registered callbacks when the server clock reaches their due time. OnUpdate limits the work
 * to one DoCheck a second, and DoCheck offers the current time to each event through DoAction,
 * which decides whether it is due. A repeating event then moves on by its period, while a one-shot
 * event reports NeedRemove and leaves the list. Callbacks may register events during the walk.
 */
#include "core/TimedEventBehaviour.h"

#include <algorithm>
#include <cmath>

#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/LocalTimeBehaviour.h"
#include "core/util/Utility.h"
#include "engine/Log.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

using TimedEvent = TimedEventBehaviour::TimedEvent;

constexpr double kSecondsBetweenChecks = 1;

}  // namespace

TimedEvent::TimedEvent(base::DateTime nextTime, base::TimeSpan period, TimedEventCall call)
    : nextFireTime(nextTime), fireTimeSpan(period), eventCall_(std::move(call)) {}

TimedEvent::TimedEvent(base::DateTime nextTime, TimedEventCall call)
    : nextFireTime(nextTime), eventCall_(std::move(call)), oneShot_(true) {}

void TimedEvent::DoAction(base::DateTime now) {
    // A pending retry replaces the regular due time until it has run.
    if (!active || now < retryTime_.value_or(nextFireTime)) return;
    const bool retrying = retryTime_.has_value();
    if (retrying) DebugManager::Log("TimedEvent::DoAction: Retry time " + Utility::GetTimeStr(now));
    // A job that throws has still had its turn.
    engine::Guard(eventCall_);
    if (retrying) {
        // A retry leaves nextFireTime alone, so the regular schedule does not shift.
        retryTime_.reset();
    } else {
        // Moves on by a single period, so an event that is several periods late runs again on the
        // following checks until it has caught up.
        UpdateTime();
    }
    eventHasFired_ = oneShot_;
}

void TimedEvent::AdjustNextTime(std::uint64_t unixMilliseconds) {
    AdjustNextTime(Utility::FromUnixTime(unixMilliseconds));
}

void TimedEvent::Retry() {
    const base::DateTime now = LocalTimeBehaviour::GetInstance().GetTime();
    if (nextFireTime < now) return;
    // The time since the last regular due time must be within RetryTime. With a period of 60
    // seconds and a run due at 12:00:00, a call at 12:00:03 finds 57 seconds left, a difference of
    // 3, and sets a retry for 12:00:08. A call at 12:00:09 differs by 9 and is refused.
    if (std::abs((nextFireTime - now - fireTimeSpan).TotalSeconds()) > RetryTime) {
        DebugManager::LogWarning("TimedEvent::Retry: Retry failed. Now is " + Utility::GetTimeStr(now) +
                                 ". Next fire time is " + Utility::GetTimeStr(nextFireTime));
        return;
    }
    retryTime_ = now.AddSeconds(RetryTime);
}

TimedEventBehaviour& TimedEventBehaviour::GetInstance() {
    return *GameBehaviour::GetInstance().GetComponent<TimedEventBehaviour>();
}

void TimedEventBehaviour::RegisterEvent(std::shared_ptr<TimedEvent> event) {
    std::erase_if(eventList_, [&](const auto& held) { return held->eventCall() == event->eventCall(); });
    eventList_.push_back(std::move(event));
}

std::shared_ptr<TimedEvent> TimedEventBehaviour::RegisterEvent(base::DateTime nextTime, base::TimeSpan period,
                                                               Callback<> call) {
    RegisterEvent(std::make_shared<TimedEvent>(nextTime, period, std::move(call)));
    return eventList_.back();
}

std::shared_ptr<TimedEvent> TimedEventBehaviour::RegisterEvent(base::DateTime nextTime, Callback<> call) {
    RegisterEvent(std::make_shared<TimedEvent>(nextTime, std::move(call)));
    return eventList_.back();
}

void TimedEventBehaviour::OnWake() {
    // Makes the first check come a full interval after waking.
    lastCheckTime_ = engine::Time::PreciseRealNow();
}

void TimedEventBehaviour::OnUpdate() {
    const double now = engine::Time::PreciseRealNow();
    if (now - lastCheckTime_ < kSecondsBetweenChecks) return;
    lastCheckTime_ = now;
    DoCheck();
}

void TimedEventBehaviour::DoCheck() {
    const auto clock = GetComponent<LocalTimeBehaviour>();
    if (!clock || !clock->Ready()) return;
    const base::DateTime now = clock->GetTime();
    // Walked in place, so an event that a job adds, already due, runs in this same check.
    for (std::size_t index = 0; index < eventList_.size();) {
        // The copied pointer keeps the event alive if its own job replaces it in the list.
        const auto event = eventList_[index];
        event->DoAction(now);
        // The job may have shifted the list, so the event is looked up again. If B's job in A, B,
        // C registers A's call anew, the list becomes B, C, A, and the walk goes on with C.
        const auto at = std::ranges::find(eventList_, event);
        // A job that replaced its own event has moved the next one into its place.
        if (at == eventList_.end()) continue;
        if (event->NeedRemove()) {
            index = static_cast<std::size_t>(eventList_.erase(at) - eventList_.begin());
        } else {
            index = static_cast<std::size_t>(at - eventList_.begin()) + 1;
        }
    }
}

}  // namespace Tavrin
