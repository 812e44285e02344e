/*
 * Starts the crash reporter's dependency check with the component and keeps the client only when
 * the answer is Available. Any other status is logged and leaves _client empty.
 */
#include "main/CrashlyticsInit.h"

#include "foundation/logging/LogExtensions.h"
#include "host/device/DeviceServices.h"

namespace Quorvane::Veltaro {

void CrashlyticsInit::OnStart()
{
    DeviceServices::Current().crashReports->CheckAndFixDependencies(this, [this](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            _client = DeviceServices::Current().crashReports;
        else
            LogErrorFormat(this, "Could not resolve the crash reporter's dependencies: {0}", status);
    });
}

}
