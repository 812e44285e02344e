#pragma once

#include "host/core/Enum.h"

namespace Quorvane {

VELTARO_ENUM(DeviceKind, Unknown, Handheld, Console, Desktop)

/// What the app knows of the machine that it runs on.
struct Device {
    DeviceKind kind = DeviceKind::Unknown;
    QString model;
    QString operatingSystem;
    int processorCount = 1;
    bool hasOnScreenKeyboard = false;

    /// Read from the system at first use. Tests may change it.
    static Device& Current();
};

}
