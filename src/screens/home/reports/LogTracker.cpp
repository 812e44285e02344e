/*
 * Subscribes to the host's log on construction and appends each received line to one string, which
 * Log copies out under the same lock.
 */
#include "screens/home/reports/LogTracker.h"

#include "host/frames/FrameLoop.h"
#include "host/values/DateTime.h"
#include "host/values/Format.h"

namespace Quorvane::Veltaro {

LogTracker::LogTracker()
{
    HostLog::Subscribe(this, std::bind_front(&LogTracker::LogReceived, this));
}

LogTracker::~LogTracker()
{
    HostLog::Unsubscribe(this);
}

QString LogTracker::Log() const
{
    const std::scoped_lock lock(_lock);
    return _log;
}

void LogTracker::LogReceived(const LogLine& line)
{
    // Formatting comes before the lock, so that threads that log at once wait only for the append.
    const QString entry = Format("{0}\t{1}\t{2}\n{3}\n\n", EnumName(line.type).toUpper(), DateTime::Now(),
        FrameLoop::IsMainThread() ? line.text : "[T] " + line.text, line.stackTrace);
    const std::scoped_lock lock(_lock);
    _log += entry;
}

}
