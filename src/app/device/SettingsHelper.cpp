/*
 * Opens the settings under Guarded, so that an error raised there is logged and the callback still
 * gets its call.
 */
#include "app/device/SettingsHelper.h"

#include "host/core/HostLog.h"
#include "host/device/DeviceServices.h"

namespace Quorvane::Veltaro {

void AndroidSettings::OpenWifiSettings()
{
    DeviceServices::Current().wifiSettings->Open();
}

void SettingsHelper::OpenDeviceSettings(const Action& callback)
{
    Guarded(&AndroidSettings::OpenWifiSettings);
    if (callback)
        callback();
}

}
