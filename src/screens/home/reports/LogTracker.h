#pragma once

#include "host/core/HostLog.h"

#include <mutex>

namespace Quorvane::Veltaro {

/// Collects the host's log for as long as it lives. Lines from other threads than the main one begin with "[T] ".
class LogTracker : public Tracked {
public:
    LogTracker();
    ~LogTracker();

    QString Log() const;

private:
    void LogReceived(const LogLine& line);

    mutable std::mutex _lock;
    QString _log;
};

}
