#pragma once

#include "ui/framework/Namespace.h"

#include <QString>

#include <vector>

namespace Quorvane::SveldUi {

/// The screen's density, put right for devices that are known to report a wrong one.
struct DpiManager {
    struct DpiOverride {
        QString DeviceModel;
        float Dpi = 96;
    };

    float GetDpi() const;

    std::vector<DpiOverride> Overrides;
};

}
