#pragma once

#include "host/core/Owner.h"
#include "host/frames/Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Quorvane {

/// Qt's application object, with a stopwatch on all that the app does for a frame: events, the tick, layout, and
/// handing the scene to the renderer. Rasterising is left out, and so is what a robot does between these.
class WorkMeter : public QGuiApplication, public Tracked {
public:
    using QGuiApplication::QGuiApplication;

    /// Frames are kept while `counts` holds.
    void Watch(QQuickWindow& window, std::function<bool()> counts);
    /// In milliseconds. Of the ticks at one instant of a stepped clock only the heaviest is a frame, so that a robot's
    /// polling does not thin them out.
    const std::vector<double>& Frames() const { return _frames; }

private:
    bool notify(QObject* receiver, QEvent* event) override;
    void Start();
    void Stop();
    void EndFrame();

    std::function<bool()> _counts;
    std::optional<double> _runningSince;
    double _synchronizingSince = 0;
    std::atomic<double> _work = 0;
    Clock::Instant _lastFrame;
    std::vector<double> _frames;
};

}
