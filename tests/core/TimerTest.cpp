/*
 * Drives timer lists and timed events by hand and records each firing as a letter, so the final
 * string gives both count and order. Timers count elapsed seconds, while timed events compare due
 * dates with the server clock and stay idle until SyncClock has set it.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "core/TimedEventBehaviour.h"
#include "core/TimerMgr.h"
#include "engine/EngineTest.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

using base::TimeSpan;

class TimerTest : public engine::EngineTest {
protected:
    Callback<> Note(char letter) {
        return [this, letter] { fired += letter; };
    }

    static base::DateTime SyncClock() {
        engine::Clock::Set(base::DateTime(2026, 1, 3));
        LocalTimeBehaviour::GetInstance().SetTime(0, 1'700'000'000'000);
        return LocalTimeBehaviour::GetInstance().GetTime();
    }

    std::string fired;
};

TEST_F(TimerTest, LastAddedFiresFirstAndLoopsDropTheOvershoot) {
    Timers timers;
    // Kept in a variable because removal has to be given the same callable that was added.
    const Callback<> removed = Note('x');
    timers.addTimer(Note('a'), 1, true);
    timers.addTimer(removed, 1);
    timers.addTimer(Note('b'), 1);
    timers.removeTimer(removed);
    // At 1.9 both timers are due and b, added later, goes first. The loop restarts from zero, so
    // 0.9 more is too little and the next 0.2 brings it to 1.1. Carrying the overshoot over would
    // fire it one step early.
    for (const float step : {1.9f, 0.9f}) timers.Advance(step, 0);
    EXPECT_EQ(fired, "ba");
    timers.Advance(0.2f, 0);
    EXPECT_EQ(fired, "baa");
}

TEST_F(TimerTest, ACallMayDestroyItsList) {
    auto timers = std::make_unique<Timers>();
    timers->addTimer(Note('a'), 1);
    // Added last, so it runs first and frees the list while Advance is still inside it. Nothing of
    // the list may be touched after that, and a stays silent.
    timers->addTimer([&] { timers.reset(); }, 1);
    timers->Advance(1, 0);
    EXPECT_EQ(fired, "");
}

TEST_F(TimerTest, ATimerThatThrowsIsRetired) {
    TimerMgr::Inst().addTimer(Note('a'), 0);
    TimerMgr::Inst().addTimer([] { throw std::runtime_error("broken"); }, 0);
    // A timer that stayed in the list after throwing would log an error again on later steps.
    Step(5);
    EXPECT_EQ(fired, "a");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TimerTest, OnlyRealTimeRunsDuringThePause) {
    GameManager::GetInstance().SetPause(true);
    TimerMgr::Inst().addTimer(Note('r'), 1, /*realTime=*/true);
    TimerMgr::Inst().addTimer(Note('g'), 1);
    Pass(0.9f);
    EXPECT_EQ(fired, "");
    Pass(2);
    EXPECT_EQ(fired, "r");
    GameManager::GetInstance().SetPause(false);
    // The 2.9 seconds of pause counted nothing for the game timer, which needs its full second
    // from here.
    Pass(1.1f);
    EXPECT_EQ(fired, "rg");
}

TEST_F(TimerTest, TimedEventsWaitForTheServerClockAndThenCatchUp) {
    const auto event = TimedEventBehaviour::GetInstance().RegisterEvent(base::DateTime(),
                                                                        TimeSpan::FromSeconds(60), Note('a'));
    Pass(3);
    EXPECT_EQ(fired, "");
    // With a period of 60, runs are due at 150, 90 and 30 seconds ago. The next lies 30 ahead,
    // beyond the 10 that pass.
    event->nextFireTime = SyncClock().AddSeconds(-150);
    Pass(10);
    EXPECT_EQ(fired, "aaa");
}

TEST_F(TimerTest, AnEventReplacesOneWithAnEqualCall) {
    const base::DateTime now = SyncClock();
    const Callback<> job = Note('a');
    TimedEventBehaviour::GetInstance().RegisterEvent(now, TimeSpan::FromSeconds(1), job);
    // The equal callable makes this one-shot take the place of the repeating event, which would
    // have added more letters within 5 seconds.
    TimedEventBehaviour::GetInstance().RegisterEvent(now, job);
    Pass(5);
    EXPECT_EQ(fired, "a");
}

TEST_F(TimerTest, AnEventThatAJobAddsAlreadyDueRunsInTheSameCheck) {
    const base::DateTime now = SyncClock();
    auto& events = TimedEventBehaviour::GetInstance();
    events.RegisterEvent(now, [&] {
        fired += 'a';
        // Joins the list behind c and is already due, so the check that is under way reaches it
        // after c.
        events.RegisterEvent(now, Note('b'));
    });
    events.RegisterEvent(now, TimeSpan::FromSeconds(60), Note('c'));
    Pass(1.5f);
    EXPECT_EQ(fired, "acb");
    Pass(1);
    EXPECT_EQ(fired, "acb");
}

TEST_F(TimerTest, ARetryIsGrantedOnlyJustAfterARun) {
    const auto event =
        TimedEventBehaviour::GetInstance().RegisterEvent(SyncClock(), TimeSpan::FromSeconds(60), Note('a'));
    Pass(2);
    // The period alone would bring the second run after 60 seconds. It comes within 30, but not
    // yet at 6, so a retry shortens the wait without running at once.
    event->Retry();
    Pass(4);
    EXPECT_EQ(fired, "a");
    Pass(24);
    EXPECT_EQ(fired, "aa");
    event->Retry();
    Pass(10);
    EXPECT_EQ(fired, "aa");
}

}  // namespace
}  // namespace Tavrin
