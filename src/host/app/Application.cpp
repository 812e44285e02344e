/*
 * Ties the window, the scene and the frame timer together. The constructor connects the window to
 * the screen size, input and scene before showing it. Run ticks frames from Qt's event loop, and
 * Quit raises a signal and then ends that loop.
 */
#include "host/app/Application.h"

#include "host/app/Screen.h"
#include "host/app/Templates.h"
#include "host/app/ThreadPool.h"
#include "host/controls/Accessibility.h"
#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/input/WindowInput.h"
#include "host/scene/Scene.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

namespace Quorvane {
namespace {

constexpr std::chrono::milliseconds FrameInterval(16);

Application* current = nullptr;

}

Application::Application(const QString& title, QSize size)
    : _window(std::make_unique<QQuickWindow>())
{
    current = this;
    _window->setTitle(title);
    _window->setColor(Qt::white);
    _window->resize(size);

    const auto fit = [window = _window.get()] { Screen::SetSize(QPointF(window->width(), window->height())); };
    QObject::connect(_window.get(), &QWindow::widthChanged, fit);
    QObject::connect(_window.get(), &QWindow::heightChanged, fit);
    // The resize came before the connections, so the first size is passed on by hand.
    fit();
    Screen::SetDpi(static_cast<float>(_window->screen()->physicalDotsPerInch()));

    // Input can change the scene between frames, and Qt may paint before the next one.
    QObject::connect(_window.get(), &QQuickWindow::afterAnimating, [] { Guarded(FrameLoop::LayoutRequested()); });

    WindowInput::Install(*_window);
    Accessibility::Install();
    Scene::Root().setParentItem(_window->contentItem());
    FrameLoop::Restart();
    _window->show();
}

Application::~Application()
{
    // The scene is cleared while the window and the template engine still exist, since QML objects
    // must not outlive their engine.
    Scene::Clear();
    ThreadPool::Drain();
    _window.reset();
    Templates::Release();
    current = nullptr;
}

Application* Application::Current()
{
    return current;
}

int Application::Run()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &FrameLoop::Tick);
    timer.start(FrameInterval);
    // The first tick comes as soon as the loop runs, not 16 ms later.
    QTimer::singleShot(0, &timer, &FrameLoop::Tick);
    return QCoreApplication::exec();
}

void Application::Quit(int status)
{
    // Raised even when there is no application; only the exit needs one.
    Quitting()();
    // Queued, so that it also takes effect when called before Run.
    if (current)
        QTimer::singleShot(0, &current->Window(), [status] { QCoreApplication::exit(status); });
}

Signal<>& Application::Quitting()
{
    // Created at first use, so listeners can connect before a window exists.
    static Signal<> signal;
    return signal;
}

bool Application::IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}
