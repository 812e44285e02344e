#pragma once

#include "host/core/Signal.h"
#include "host/device/CrashReports.h"
#include "host/device/KeyStore.h"
#include "host/device/Network.h"
#include "host/device/ScreenSleep.h"

namespace Quorvane {

/// Raised on the main thread by the platform's push client. A desktop has none, and so gets no token.
struct PushMessages {
    Signal<const QString&> tokenReceived;
    /// With the message's raw data.
    Signal<const QString&> messageReceived;
};

/// What the platform may collect about the use of the app. A desktop collects nothing either way.
struct UsageAnalytics {
    bool enabled = true;
    bool deviceStatsEnabled = true;
    bool initializeOnStartup = true;
    bool limitUserTracking = true;
    bool performanceReportingEnabled = true;

    bool operator==(const UsageAnalytics&) const = default;
};

/// All that a phone would supply. It starts with the desktop's services; a port or a test puts in its own.
/// Main thread only.
struct DeviceServices {
    DeviceServices();

    static DeviceServices& Current();
    /// Back to the desktop's services, with nobody listening. References to the old ones end here.
    static void Reset();

    /// As the time-zone database names the WallClock's zone: "Europe/Berlin".
    static QString TimeZoneId();

    std::shared_ptr<KeyStore> keyStore;
    std::shared_ptr<Reachability> reachability;
    std::shared_ptr<Pinger> pinger;
    std::shared_ptr<WifiSettings> wifiSettings;
    std::shared_ptr<ScreenSleep> screenSleep;
    std::shared_ptr<CrashReports> crashReports;
    PushMessages pushMessages;
    UsageAnalytics usageAnalytics;
    /// Raised when the system asks for memory back. A desktop swaps instead of asking.
    Signal<> lowMemory;
};

}
