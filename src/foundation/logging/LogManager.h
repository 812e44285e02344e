#pragma once

#include "foundation/logging/iOSLogger.h"
#include "host/core/HostLog.h"

/// Hands the host's log lines to a platform's native logger.
namespace Quorvane::Utilities::LogManager {

inline void Print(const QString& message)
{
    iOSLogger::Print(message);
}

inline void Log(const LogLine& line)
{
    Print(line.text);
}

inline void Init()
{
    HostLog::Subscribe(Owner::Forever(), &Log);
}

}
