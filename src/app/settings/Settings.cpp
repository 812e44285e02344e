/*
 * Owns the settings stores and hands out references to them. The device store comes first, because
 * the others encrypt under its key, and without that key no other store is made.
 */
#include "app/settings/Settings.h"

#include "app/device/ZubPrefs.h"

namespace Quorvane::Veltaro::Settings {
namespace {

struct {
    bool isInitialized = false;
    std::unique_ptr<DeviceSettings> device;
    std::unique_ptr<UserSettings> user;
    std::unique_ptr<ExerciseSettings> exercise;
    std::unique_ptr<CompanionRememberedTopicSettings> rememberedTopics;
    std::unique_ptr<AppInfoSettings> appInfo;
    std::unique_ptr<NonPersistentSettings> nonPersistent;
} stores;

// Checks the pointer and not `isInitialized`, so the device store is already available while the
// others are still being made.
template <class Store>
Store& Existing(const std::unique_ptr<Store>& store)
{
    if (!store)
        throw InvalidOperationException("The settings are not initialised.");
    return *store;
}

}

void Initialize(bool forceReset)
{
    stores.device = std::make_unique<DeviceSettings>();
    // On a first start that fails here, `Initialized()` stays false and `User()` raises, while
    // `Device()` already works.
    if (!stores.device->InitializeDeviceSettings(forceReset))
        return;
    stores.user = std::make_unique<UserSettings>();
    stores.exercise = std::make_unique<ExerciseSettings>();
    stores.rememberedTopics = std::make_unique<CompanionRememberedTopicSettings>();
    stores.appInfo = std::make_unique<AppInfoSettings>();
    stores.nonPersistent = std::make_unique<NonPersistentSettings>();
    stores.isInitialized = true;
}

bool Initialized()
{
    return stores.isInitialized;
}

// The stores stay in memory and can still be asked for, although `Initialized()` is now false. The
// next `Initialize` finds no key files and makes a new key.
void DeleteAll()
{
    ZubPrefs::DeleteAll();
    stores.isInitialized = false;
}

void Release()
{
    // Destroys all stores and resets the flag, so references handed out earlier are dangling from
    // here on.
    stores = {};
    DataAccess::ClearTabelCache();
}

UserSettings& User()
{
    return Existing(stores.user);
}

ExerciseSettings& Exercise()
{
    return Existing(stores.exercise);
}

DeviceSettings& Device()
{
    return Existing(stores.device);
}

CompanionRememberedTopicSettings& RememberedTopics()
{
    return Existing(stores.rememberedTopics);
}

AppInfoSettings& AppInfo()
{
    return Existing(stores.appInfo);
}

NonPersistentSettings& NonPersistent()
{
    return Existing(stores.nonPersistent);
}

}
