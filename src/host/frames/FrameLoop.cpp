/*
 * Runs a frame as a fixed sequence in Tick, and keeps the frame's times and the queue of posted
 * actions. Only the queue is locked, so other threads may post while Tick runs.
 */
#include "host/frames/FrameLoop.h"

#include "host/core/HostLog.h"
#include "host/frames/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Scene.h"

#include <mutex>
#include <thread>

namespace Quorvane::FrameLoop {
namespace {

// Taken during static initialisation, which must therefore happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

long frameCount = 0;
Clock::Instant origin;
Clock::Instant frameStart;
float deltaTime = 0;

std::mutex postedMutex;
std::vector<Action> posted;

// Empties the queue under the lock, but the actions run after its release. An action can therefore
// post another without a deadlock, and that one waits for the next frame.
std::vector<Action> TakePosted()
{
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}

void Tick()
{
    const Clock::Instant now = Clock::Now();
    deltaTime = static_cast<float>(Clock::ToSeconds(now - frameStart));
    frameStart = now;
    ++frameCount;

    for (const Action& action : TakePosted())
        Guarded(action);
    Component::StartPending();
    Component::UpdateAll();
    Routine::ResumeDue();
    // Components that came up during the updates or routines start before their first late update.
    Component::StartPending();
    Component::LateUpdateAll();
    Guarded(LayoutRequested());
    Routine::ResumeAtEndOfFrame();
    Scene::FinishFrame();
    Guarded(LayoutRequested());
    Guarded(FrameEnded());
}

void Restart()
{
    origin = frameStart = Clock::Now();
    deltaTime = 0;
    // Actions still waiting are dropped unrun; the frame count goes on.
    TakePosted();
}

long FrameCount()
{
    return frameCount;
}

Clock::Instant FrameStart()
{
    return frameStart;
}

double Time()
{
    return Clock::ToSeconds(frameStart - origin);
}

float DeltaTime()
{
    return deltaTime;
}

void Post(Action action)
{
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

Signal<>& LayoutRequested()
{
    static Signal<> signal;
    return signal;
}

Signal<>& FrameEnded()
{
    static Signal<> signal;
    return signal;
}

}
