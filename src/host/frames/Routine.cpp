/*
 * Runs coroutines as stacks of frames, the innermost on top. Start puts a routine in the shared
 * list and runs it to its first wait; from then on ResumeDue and ResumeAtEndOfFrame pick those
 * whose wait is over. A co_await goes through the promise, which either stores a wait, ending the
 * loop in Resume, or pushes a nested routine, which that loop runs next. The list holds the
 * lasting reference, while handles are weak.
 */
#include "host/frames/Routine.h"

#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"

#include <optional>
#include <vector>

namespace Quorvane {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine)
        : outermost(std::move(routine))
    {
    }

    void Push(Routine::Frame frame)
    {
        frame.promise()._running = this;
        stack.push_back(frame);
    }

    void Resume()
    {
        isExecuting = true;
        wait.reset();
        while (!isOver && !wait) {
            // Copied, because the resumed frame may push a nested one and so reallocate the stack.
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (!frame.done())
                continue;
            stack.pop_back();
            isOver = isOver || stack.empty();
            // While an outer frame is left to run, Nest::await_resume rethrows the error there. It
            // is logged only when no frame will go on to receive it.
            if (isOver && frame.promise()._error)
                HostLog::Exception(frame.promise()._error);
        }
        isExecuting = false;
        if (isOver)
            Stop();
    }

    void Stop()
    {
        // While the routine or its condition executes, its frames cannot be destroyed, so this
        // only marks it. Resume calls again once its loop has ended.
        isOver = true;
        if (isExecuting)
            return;
        // The destructors of the routine's locals may stop it again.
        isExecuting = true;
        wait.reset();
        outermost.reset();
    }

    bool IsDue()
    {
        // No wait ends here in the frame in which it began, so even a wait of 0 seconds lasts
        // until a later frame.
        if (wait->kind == Wait::Kind::EndOfFrame || waitBeganInFrame == FrameLoop::FrameCount())
            return false;
        if (wait->kind != Wait::Kind::Condition)
            return FrameLoop::FrameStart() >= deadline || wait->kind == Wait::Kind::NextFrame;

        bool isDue = false;
        isExecuting = true;
        try {
            isDue = wait->condition();
        } catch (...) {
            HostLog::Exception(std::current_exception());
            isOver = true;
        }
        isExecuting = false;
        // Resuming a routine that is over frees it.
        return isDue || isOver;
    }

    std::optional<Routine> outermost;
    std::vector<Routine::Frame> stack;
    std::optional<Wait> wait;
    Clock::Instant deadline;
    long waitBeganInFrame = 0;
    bool isExecuting = false;
    bool isOver = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

void ResumeWhere(auto isDue)
{
    // Works on a copy, since a resumed routine may start others and grow the list. Those are first
    // looked at in the next pass.
    for (const auto snapshot = routines; const auto& routine : snapshot) {
        if (!routine->isOver && !routine->isExecuting && isDue(*routine))
            routine->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->isOver; });
}

}

bool RoutineHandle::IsRunning() const
{
    const auto running = _running.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const
{
    if (const auto running = _running.lock())
        running->Stop();
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

RoutineHandle Routine::Start(Routine routine, const std::function<void(RoutineHandle)>& adopt)
{
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    running->Push(running->outermost->_frame);
    routines.push_back(running);

    RoutineHandle handle;
    handle._running = running;
    // The callback may already stop the routine. Resume then skips its loop, and no line of the
    // routine runs.
    adopt(handle);
    running->Resume();
    return handle;
}

void Routine::ResumeDue()
{
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDue(); });
}

void Routine::ResumeAtEndOfFrame()
{
    ResumeWhere([](RunningRoutine& routine) { return routine.wait->kind == Wait::Kind::EndOfFrame; });
}

void Routine::promise_type::Nest::await_suspend(Frame outer) const
{
    outer.promise()._running->Push(inner._frame);
}

void Routine::promise_type::Nest::await_resume() const
{
    if (const auto error = inner._frame.promise()._error)
        std::rethrow_exception(error);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const Wait& wait)
{
    // A condition that holds at once does not suspend, unless testing it stopped the routine: then
    // suspending lets Resume leave its loop and free it.
    if (!_running->isOver && wait.kind == Wait::Kind::Condition && wait.condition())
        return {!_running->isOver};
    _running->wait = wait;
    _running->deadline = Clock::Now() + wait.duration;
    _running->waitBeganInFrame = FrameLoop::FrameCount();
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(std::shared_ptr<const WaitObject> object)
{
    const auto isOver = [object = std::move(object)] { return !object || !object->KeepWaiting(); };
    return await_transform(WaitUntil(isOver));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(RoutineHandle other)
{
    const auto isOver = [other] { return !other.IsRunning(); };
    return await_transform(WaitUntil(isOver));
}

}
