#pragma once

#include "host/frames/Wait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Quorvane {

struct RunningRoutine;

/// Refers to a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// The routine, with those nested in it, is never resumed. From inside, it takes effect at the next wait.
    void Stop() const;

private:
    friend class Routine;
    std::weak_ptr<RunningRoutine> _running;
};

/// A coroutine that is stepped by frames. It does nothing until a component starts it or a routine awaits it.
///
/// It can `co_await` a Wait, a shared WaitObject, the handle of a running routine, or another Routine, whose
/// errors then arrive here. Take parameters by value, and never write one as a lambda with captures: both
/// are gone after the first wait. g++ 12 also destroys twice the lambdas and braced aggregates that are
/// written inside a `co_await` expression, so give those that own something a name first.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : _frame(std::exchange(other._frame, {}))
    {
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs the routine up to its first wait. For Component, which sees to it that the routine ends in time.
    /// `adopt` gets the handle before the routine's first line runs.
    static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& adopt);

    /// For the frame loop: resumes the routines whose waits are over.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

private:
    explicit Routine(Frame frame)
        : _frame(frame)
    {
    }

    Frame _frame;
};

class Routine::promise_type {
public:
    struct Suspend {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Frame) const noexcept { }
        void await_resume() const noexcept { }
    };

    struct Nest {
        Routine inner;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { }
    void unhandled_exception() { _error = std::current_exception(); }

    Suspend await_transform(const Wait& wait);
    Suspend await_transform(std::shared_ptr<const WaitObject> object);
    Suspend await_transform(RoutineHandle other);
    Nest await_transform(Routine&& inner) { return {std::move(inner)}; }

private:
    friend class Routine;
    friend struct RunningRoutine;

    RunningRoutine* _running = nullptr;
    std::exception_ptr _error;
};

}
