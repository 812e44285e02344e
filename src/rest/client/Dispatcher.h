#pragma once

#include "host/scene/Component.h"

#include <atomic>
#include <mutex>

namespace Quorvane::Veltaro::Api {

/// Carries calls from the network thread to the main thread, in the order of their arrival.
class Dispatcher {
public:
    /// A new dispatcher, drained once a frame by a scene object of its own.
    static std::shared_ptr<Dispatcher> Create();

    /// The one that the client uses. Raises before there is one. Main thread only.
    static std::shared_ptr<Dispatcher> Current();
    static void SetCurrent(std::shared_ptr<Dispatcher> dispatcher);

    /// At once on the main thread, otherwise in the next frame.
    void Invoke(Action call);
    void Update();

private:
    std::mutex _lock;
    std::vector<Action> _currentEvents;
    std::atomic<std::size_t> _pending = 0;
};

class DispatcherBehaviour : public Component {
public:
    void SetDispatcher(std::shared_ptr<Dispatcher> dispatcher) { _dispatcher = std::move(dispatcher); }

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<Dispatcher> _dispatcher;
};

}
