#pragma once

#include "foundation/Namespace.h"
#include "host/core/HostLog.h"

/// Hands the host's log lines to a platform's native logger. None of the platforms we build for has one.
namespace Quorvane::Utilities::LogManager {

inline void Print(const QString&) { }

inline void Log(const LogLine& line)
{
    Print(line.text);
}

inline void Init()
{
    HostLog::Subscribe(Owner::Forever(), &Log);
}

}
