#pragma once

#include "host/device/CrashReports.h"
#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Has the crash-reporting client check what it depends on. Nothing else waits for the result.
class CrashlyticsInit : public Component {
private:
    void OnStart() override;

    /// Kept once it is ready.
    std::shared_ptr<CrashReports> _client;
};

}
