/*
 * Reads moments through a replaceable clock under a mutex, or straight from the steady clock when
 * none is set.
 */
#include "host/frames/Clock.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Quorvane {
namespace {

std::mutex mutex;
std::shared_ptr<Clock> replacement;

}

Clock::Instant Clock::At(SystemInstant moment)
{
    const std::scoped_lock lock(mutex);
    return replacement ? replacement->Read(moment) : Instant(moment.time_since_epoch());
}

void Clock::Replace(std::shared_ptr<Clock> clock)
{
    const std::scoped_lock lock(mutex);
    replacement = std::move(clock);
}

Clock::Duration Clock::FromSeconds(double seconds)
{
    constexpr double century = 100 * 365.25 * 24 * 3600;
    // Not-a-number would pass through clamp, so it is caught first. A century fits easily into
    // 64-bit nanoseconds, which hold about 292 years.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -century, century);
    return std::chrono::round<Duration>(std::chrono::duration<double>(bounded));
}

Clock::Instant ScaledClock::Read(SystemInstant moment) const
{
    // At speed 2, a moment 3 seconds after the origin reads as 6 seconds after it.
    return Instant(_origin.time_since_epoch() + std::chrono::round<Duration>((moment - _origin) * _speed));
}

}
