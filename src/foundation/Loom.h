#pragma once

#include "foundation/Namespace.h"
#include "host/scene/Component.h"

namespace Quorvane::Utilities {

/// Runs on the main thread, once a frame, the actions that any thread has queued.
class Loom : public Component {
public:
    /// Makes the component unless there is one. Main thread only.
    static void Initialize();
    static Loom& Current();

    /// From any thread. Actions without a delay run first, and each kind runs in the order of scheduling.
    static void ScheduleOnMainThread(Action action, float delaySeconds = 0);

    /// Runs `action` on the thread pool. The caller waits while as many are running as there are processors.
    static void RunAsync(Action action);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}
