#pragma once

#include "host/core/Enum.h"
#include "host/core/Owner.h"

namespace Quorvane {

VELTARO_ENUM(DependencyStatus, Available, Unavailable)

/// The client that reports crashes to the makers.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// Reports in a later frame, unless `owner` has gone by then.
    void CheckAndFixDependencies(Owner owner, std::function<void(DependencyStatus)> report);

private:
    virtual DependencyStatus Prepare() = 0;
};

/// No reporting service exists for desktops, and the check says so.
class DesktopCrashReports : public CrashReports {
    DependencyStatus Prepare() override { return DependencyStatus::Unavailable; }
};

}
