#pragma once

#include "host/core/Enum.h"

namespace Quorvane {

VELTARO_ENUM(SleepTimeout, SystemSetting, NeverSleep)

/// Decides whether the screen may go dark while nobody touches it. This base only keeps the wish.
class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;

    SleepTimeout Timeout() const { return _timeout; }
    virtual void SetTimeout(SleepTimeout timeout) { _timeout = timeout; }

private:
    SleepTimeout _timeout = SleepTimeout::SystemSetting;
};

/// Holds off the screen saver of the desktop session, if there is a session.
class DesktopScreenSleep : public ScreenSleep {
public:
    void SetTimeout(SleepTimeout timeout) override;
};

}
