/*
 * Carries work between threads. ScheduleOnMainThread puts actions into two queues under one mutex,
 * and OnUpdate takes them out and runs them on the main thread. RunAsync goes the other way: it
 * claims a slot, hands the action to the thread pool, and RunInSlot gives the slot back. The
 * component itself only drives the queues, which can fill before it exists.
 */
#include "foundation/Loom.h"

#include "host/app/Device.h"
#include "host/app/ThreadPool.h"
#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/SceneObject.h"

#include <QScopeGuard>

#include <cmath>
#include <condition_variable>
#include <mutex>

namespace Quorvane::Utilities {
namespace {

struct DelayedQueueItem {
    Clock::Instant time;
    Action action;
};

Ref<Loom> current;

// The queues are not members, so that a worker never touches the component.
std::mutex mutex;
std::vector<Action> actions;
std::vector<DelayedQueueItem> delayed;
int runningThreads = 0;
std::condition_variable threadFinished;

template <class T>
T Take(T& queue)
{
    // The lock covers only the swap. The actions run after it is released, so they can schedule
    // more without blocking on this mutex; what they add without a delay waits for the next
    // update.
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

std::vector<Action> TakeDue()
{
    const std::scoped_lock lock(mutex);
    std::vector<Action> due;
    // Rebuilds the queue from what is not yet due, so both lists keep the order of scheduling, not
    // that of the due times.
    for (DelayedQueueItem& item : std::exchange(delayed, {})) {
        if (item.time <= FrameLoop::FrameStart())
            due.push_back(std::move(item.action));
        else
            delayed.push_back(std::move(item));
    }
    return due;
}

void RunAll(const std::vector<Action>& batch)
{
    for (const Action& action : batch)
        Guarded(action);
}

void RunInSlot(const Action& action)
{
    // Frees the slot on every way out, also when the action throws. Without it, callers of
    // RunAsync would end up waiting for good.
    const QScopeGuard freeSlot([] {
        const std::scoped_lock lock(mutex);
        --runningThreads;
        threadFinished.notify_one();
    });
    try {
        action();
    } catch (const std::exception& error) {
        HostLog::Error("Exception in Loom - StackTrace: " + QString::fromUtf8(error.what()));
    }
}

}

void Loom::Initialize()
{
    if (current)
        return;
    SceneObject* object = SceneObject::Create("Loom");
    object->SetSurvivesSceneLoads(true);
    object->AddComponent<Loom>();
}

Loom& Loom::Current()
{
    Initialize();
    return *current;
}

void Loom::ScheduleOnMainThread(Action action, float delaySeconds)
{
    const bool onMainThread = FrameLoop::IsMainThread();
    // A worker may not make the component, so it posts that to the main thread; its action stays
    // queued until then.
    onMainThread ? Initialize() : FrameLoop::Post(&Initialize);

    const std::scoped_lock lock(mutex);
    if (delaySeconds == 0 || std::isnan(delaySeconds)) {
        actions.push_back(std::move(action));
    } else {
        // On the main thread the delay counts from the start of the frame, so equal delays set
        // within one frame fall due together.
        const Clock::Instant now = onMainThread ? FrameLoop::FrameStart() : Clock::Now();
        delayed.push_back({now + Clock::FromSeconds(delaySeconds), std::move(action)});
    }
}

void Loom::RunAsync(Action action)
{
    std::unique_lock lock(mutex);
    threadFinished.wait(lock, [] { return runningThreads < Device::Current().processorCount; });
    ++runningThreads;
    // Released before the handover, because RunInSlot locks the same mutex to free the slot.
    lock.unlock();
    ThreadPool::Run([action = std::move(action)] { RunInSlot(action); });
}

void Loom::OnCreate()
{
    current = this;
}

void Loom::OnUpdate()
{
    RunAll(Take(actions));
    RunAll(TakeDue());
}

void Loom::OnDisable()
{
    if (current == this)
        current = nullptr;
}

void Loom::OnDestroy()
{
    // While another component is current, the queued actions are left for it to run.
    if (current)
        return;
    Take(actions);
    Take(delayed);
}

}
