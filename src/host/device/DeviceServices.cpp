/*
 * Keeps one set of services for the program, filled with the desktop's own on first use and afresh
 * after a reset.
 */
#include "host/device/DeviceServices.h"

#include "host/device/DesktopKeyStore.h"
#include "host/device/DesktopNetwork.h"
#include "host/values/WallClock.h"

namespace Quorvane {
namespace {

std::optional<DeviceServices> current;

}

DeviceServices::DeviceServices()
    : keyStore(std::make_shared<DesktopKeyStore>())
    , reachability(std::make_shared<DesktopReachability>())
    , pinger(std::make_shared<TcpPinger>())
    , wifiSettings(std::make_shared<DesktopWifiSettings>())
    , screenSleep(std::make_shared<DesktopScreenSleep>())
    , crashReports(std::make_shared<DesktopCrashReports>())
{
}

DeviceServices& DeviceServices::Current()
{
    return current ? *current : current.emplace();
}

void DeviceServices::Reset()
{
    // Nothing is rebuilt here: the next call of Current does that, so a reference taken earlier
    // must be fetched again.
    current.reset();
}

QString DeviceServices::TimeZoneId()
{
    const QTimeZone zone = WallClock::Zone();
    return zone.isValid() ? QString::fromUtf8(zone.id()) : "UTC";
}

}
