#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace Quorvane {

/// The monotonic clock that measures every duration. It can be read from any thread.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using Instant = std::chrono::time_point<Clock, Duration>;
    using SystemInstant = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    static Instant Now() { return At(std::chrono::steady_clock::now()); }
    /// What this clock showed at a moment that the system stamped, such as that of an input event.
    static Instant At(SystemInstant moment);
    /// Null brings the system's clock back. Replace it before anything waits or measures.
    static void Replace(std::shared_ptr<Clock> clock);

    static double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }
    /// Not-a-number counts as 0, and more than a century as a century.
    static Duration FromSeconds(double seconds);

private:
    virtual Instant Read(SystemInstant moment) const = 0;
};

/// Stands still until it is moved by hand.
class ManualClock : public Clock {
public:
    void Advance(double seconds) { _ticks += FromSeconds(seconds).count(); }

private:
    Instant Read(SystemInstant) const override { return Instant(Duration(_ticks.load())); }

    std::atomic<Duration::rep> _ticks = 0;
};

/// Runs `speed` times as fast as the system's clock.
class ScaledClock : public Clock {
public:
    explicit ScaledClock(double speed)
        : _speed(speed)
    {
    }

private:
    Instant Read(SystemInstant moment) const override;

    double _speed;
    SystemInstant _origin = std::chrono::steady_clock::now();
};

}
