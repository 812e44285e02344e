/*
 * Answers with the system's time and zone until others are set. The time and the zone are set
 * independently, and one mutex guards both, since readers may be on any thread.
 */
#include "host/values/WallClock.h"

#include <mutex>

namespace Quorvane::WallClock {
namespace {

// The time that was set, paired with the Clock's reading at that moment. Set to 12:00:00, it reads
// 12:00:05 once the Clock has moved on by five seconds.
struct Origin {
    DateTimeOffset shown;
    Clock::Instant instant;
};

std::mutex mutex;
std::optional<Origin> origin;
std::optional<QTimeZone> chosenZone;

}

DateTimeOffset Read()
{
    const std::scoped_lock lock(mutex);
    if (origin)
        return origin->shown + TimeSpan::FromDuration(Clock::Now() - origin->instant);
    // The system clock counts from the start of 1970 in UTC.
    return {DateTime(1970, 1, 1) + TimeSpan::FromDuration(std::chrono::system_clock::now().time_since_epoch()), {}};
}

QTimeZone Zone()
{
    const std::scoped_lock lock(mutex);
    return chosenZone ? *chosenZone : QTimeZone::systemTimeZone();
}

void Set(DateTimeOffset now)
{
    const std::scoped_lock lock(mutex);
    origin = {now, Clock::Now()};
}

void SetZone(const QTimeZone& zone)
{
    const std::scoped_lock lock(mutex);
    chosenZone = zone;
}

void Reset()
{
    const std::scoped_lock lock(mutex);
    origin.reset();
    chosenZone.reset();
}

}
