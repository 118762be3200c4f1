#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "base/Lifetime.h"

// Work that runs over several frames, written as coroutines:
//
//     Routine LogoPanel::FadeOut(float seconds) {
//         co_await Seconds(seconds);
//         const bool loaded = co_await LoadTables();  // a Task<bool>
//     }
//     StartRoutine(FadeOut(3));
//
// Arguments must be taken by value (no references or string_views), and a lambda with captures must not be
// a coroutine: either would dangle at the first wait.
namespace engine {

struct RoutineState;

// What a routine is waiting for. Make one with the functions below.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    double due = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
// These two last at least until the next frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
// Tests at once, then once a frame.
Wait Until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A coroutine that does nothing until it is started or awaited. Awaiting runs it as part of the awaiting
// routine, and passes on its result or what it threw.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }

    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

// Follows a started routine. Dropping the handle leaves the routine running; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class Scheduler;
    std::weak_ptr<RoutineState> state_;
};

// Starts a routine for a plain object; it ends when the owner is gone. Behaviours have their own
// StartRoutine.
RoutineHandle StartRoutine(const base::Tracked& owner, Routine routine);
// Starts a routine that needs nothing but its arguments.
RoutineHandle StartDetached(Routine routine);

}  // namespace engine
