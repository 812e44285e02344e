#pragma once

#include "host/core/Signal.h"

#include <QQuickWindow>

namespace Quorvane {

/// The window that shows the scene, and the timer that ticks the frames. At most one exists, inside the life
/// of Qt's application object; the scene ends with it.
class Application {
public:
    Application(const QString& title, QSize size);
    ~Application();

    /// Null in tests that need no window.
    static Application* Current();
    QQuickWindow& Window() { return *_window; }

    /// Ticks frames until Quit is called or the window is closed, and returns the exit status.
    int Run();

    static void Quit(int status = 0);
    static Signal<>& Quitting();

    static bool IsDebugBuild();

private:
    std::unique_ptr<QQuickWindow> _window;
};

}
