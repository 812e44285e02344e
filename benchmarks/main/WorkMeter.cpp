/*
 * Adds up the main thread's work between two frame ends with a stopwatch that runs during events
 * and ticks, adds the time of synchronising with the renderer, and keeps the sum for each frame
 * that counts.
 */
#include "WorkMeter.h"

#include "Readings.h"
#include "host/frames/FrameLoop.h"

namespace Quorvane {

void WorkMeter::Watch(QQuickWindow& window, std::function<bool()> counts)
{
    _counts = std::move(counts);
    const auto on = [&](auto signal, auto slot) { connect(&window, signal, this, slot, Qt::DirectConnection); };
    // From here on the main thread only waits for the renderer.
    on(&QQuickWindow::afterAnimating, [this] { Stop(); });
    // Under Qt's threaded render loop these two slots run on the render thread, hence the atomic
    // sum.
    on(&QQuickWindow::beforeSynchronizing, [this] { _synchronizingSince = Readings::Now(); });
    on(&QQuickWindow::afterSynchronizing, [this] { _work += Readings::Now() - _synchronizingSince; });
    FrameLoop::FrameEnded().Connect(this, [this] { EndFrame(); });
}

bool WorkMeter::notify(QObject* receiver, QEvent* event)
{
    // An event delivered while the stopwatch runs is already in the outer time; starting anew
    // would lose what had run so far.
    if (!FrameLoop::IsMainThread() || _runningSince)
        return QGuiApplication::notify(receiver, event);
    Start();
    const bool isHandled = QGuiApplication::notify(receiver, event);
    Stop();
    return isHandled;
}

void WorkMeter::Start()
{
    _runningSince = Readings::Now();
}

void WorkMeter::Stop()
{
    if (const auto since = std::exchange(_runningSince, {}))
        _work += Readings::Now() - *since;
}

void WorkMeter::EndFrame()
{
    Stop();
    // Emptied even when the frame does not count, so that its work is not added to the next one.
    const double work = _work.exchange(0);
    if (_counts()) {
        // Ticks of 2, 5 and 3 ms at one instant leave a single frame of 5.
        if (std::exchange(_lastFrame, FrameLoop::FrameStart()) != FrameLoop::FrameStart())
            _frames.push_back(0);
        _frames.back() = std::max(_frames.back(), work);
    }
    // What is posted first is the first thing that the next tick does.
    FrameLoop::Post([this] { Start(); });
}

}
