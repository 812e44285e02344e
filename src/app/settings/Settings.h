#pragma once

#include "app/settings/AppInfoSettings.h"
#include "app/settings/CompanionRememberedTopicSettings.h"
#include "app/settings/DeviceSettings.h"
#include "app/settings/ExerciseSettings.h"
#include "app/settings/NonPersistentSettings.h"
#include "app/settings/UserSettings.h"

/// Everything that the app remembers. Main thread only. Initialize replaces the stores, so keep no reference to
/// one; asking for one that was never made raises InvalidOperationException.
namespace Quorvane::Veltaro::Settings {

/// Loads the device key and, if that succeeds, all stores anew. `forceReset` makes a new key, after which all that
/// was encrypted under the old one reads as its default.
void Initialize(bool forceReset = false);
bool Initialized();
/// Deletes the device key's files. The stores and their files stay.
void DeleteAll();
/// Forgets the stores, as the end of the process does. The files stay.
void Release();

UserSettings& User();
ExerciseSettings& Exercise();
DeviceSettings& Device();
CompanionRememberedTopicSettings& RememberedTopics();
AppInfoSettings& AppInfo();
NonPersistentSettings& NonPersistent();

}
