#pragma once

#include "host/app/Application.h"
#include "main/AppOptions.h"
#include "main/Bootstrap.h"

namespace Quorvane::Veltaro {

/// One run of the app: a window with the start scene, set up as the options say. Its end takes down scene, threads
/// and stores, so another can follow in the same process. It lives inside the life of Qt's application object.
class AppShell {
public:
    explicit AppShell(const AppOptions& options);
    ~AppShell();

    /// Adds the components that bring the app up. Developer scenes may do without.
    void Start(BootstrapSettings settings = {});
    /// Ticks frames in real time until the app quits, and returns the exit status: a failure, however it was
    /// closed, when the app could not start.
    int Run();

    QQuickWindow& Window() { return _application->Window(); }

private:
    const bool _logs;
    std::optional<Application> _application;
};

}
