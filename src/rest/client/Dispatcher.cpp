/*
 * Queues calls that arrive off the main thread and runs them there on the next update. Create ties
 * a dispatcher to a scene object that survives scene loads and drains it, but does not make it the
 * current one; SetCurrent has to follow before Current is used.
 */
#include "rest/client/Dispatcher.h"

#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/SceneObject.h"

namespace Quorvane::Veltaro::Api {
namespace {

std::shared_ptr<Dispatcher> current;

}

std::shared_ptr<Dispatcher> Dispatcher::Create()
{
    SceneObject* object = SceneObject::Create("EventDispatcher");
    object->SetSurvivesSceneLoads(true);
    auto dispatcher = std::make_shared<Dispatcher>();
    object->AddComponent<DispatcherBehaviour>()->SetDispatcher(dispatcher);
    return dispatcher;
}

std::shared_ptr<Dispatcher> Dispatcher::Current()
{
    if (!current)
        throw InvalidOperationException("Call Swagger.Initialize() before sending a request!");
    return current;
}

void Dispatcher::SetCurrent(std::shared_ptr<Dispatcher> dispatcher)
{
    current = std::move(dispatcher);
}

void Dispatcher::Invoke(Action call)
{
    // A call from the main thread runs ahead of those still queued, and its exceptions reach the
    // caller instead of the log.
    if (FrameLoop::IsMainThread())
        return call();
    const std::scoped_lock lock(_lock);
    _currentEvents.push_back(std::move(call));
    // Stored while the lock is held, so that the count matches the list.
    _pending.store(_currentEvents.size(), std::memory_order_release);
}

void Dispatcher::Update()
{
    // Nearly every frame has nothing to carry, and should not wait for the network thread to find that out.
    if (_pending.load(std::memory_order_acquire) == 0)
        return;
    std::unique_lock lock(_lock);
    // The list is emptied under the lock but run after its release, so slow calls do not block the
    // network thread. Whatever arrives meanwhile waits for the next update.
    const std::vector<Action> batch = std::exchange(_currentEvents, {});
    _pending.store(0, std::memory_order_release);
    lock.unlock();

    for (const Action& call : batch) {
        // One failing call must not take the rest of the batch with it.
        try {
            call();
        } catch (...) {
            LogError(this, std::current_exception());
        }
    }
}

void DispatcherBehaviour::OnUpdate()
{
    _dispatcher ? _dispatcher->Update() : LogError(this, "Dispatcher is null!");
}

}
