/*
 * Prepare runs at once in the caller; only its result waits for the frame loop.
 */
#include "host/device/CrashReports.h"

#include "host/frames/FrameLoop.h"

namespace Quorvane {

void CrashReports::CheckAndFixDependencies(Owner owner, std::function<void(DependencyStatus)> report)
{
    FrameLoop::Post(Bind(std::move(owner), [report = std::move(report), status = Prepare()] { report(status); }));
}

}
