#pragma once

#include "host/core/Owner.h"

namespace Quorvane::Veltaro {

namespace AndroidSettings {

/// Raises an error on a device without such a screen.
void OpenWifiSettings();

}

namespace SettingsHelper {

/// Opens the Wi-Fi settings or logs why not, and then calls `callback` at once, without waiting for the user.
void OpenDeviceSettings(const Action& callback = {});

}

}
