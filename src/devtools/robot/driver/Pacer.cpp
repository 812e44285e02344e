#include "devtools/robot/driver/Pacer.h"

#include "host/frames/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace Quorvane::Veltaro {
namespace {

using namespace std::chrono_literals;

/// Longer than any request may take. It only keeps work that never ends from stopping the robot for good.
constexpr Clock::Duration LongestStandstill = 30s;

void Tick()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrameLoop::Tick();
}

}

Pacer::Pacer(std::shared_ptr<ManualClock> clock, std::optional<double> speed)
    : _clock(std::move(clock))
    , _speed(speed)
{
    Clock::Replace(_clock);
    FrameLoop::Restart();
}

void Pacer::Frame(double seconds)
{
    const auto start = std::chrono::steady_clock::now();
    const QDeadlineTimer patience(_speed ? Clock::FromSeconds(seconds) : LongestStandstill, Qt::PreciseTimer);
    _clock->Advance(seconds);
    for (;;) {
        // Work that ends during a tick is only taken in by the next one.
        const bool wasBusy = IsBusy();
        Tick();
        if ((!wasBusy && !IsBusy()) || patience.hasExpired())
            break;
        std::this_thread::sleep_for(1ms);
    }
    if (_speed)
        std::this_thread::sleep_until(start + Clock::FromSeconds(seconds / *_speed));
}

bool Pacer::IsBusy() const
{
    return (_waitsForNetwork && _work.IsOnTheNetwork()) || OutstandingWork::IsOnTheDevice();
}

}
