#include "support/app/AppTest.h"

#include "app/device/ConnectionChecker.h"
#include "app/device/ZubPrefs.h"
#include "host/scene/Scene.h"

namespace Quorvane::Veltaro {

AppEnvironment::AppEnvironment()
{
    ReopenSettings();
}

AppEnvironment::~AppEnvironment()
{
    // Components may use the settings and the device up to their end.
    Scene::Clear();
    Settings::Release();
    ZubPrefs::androidEncryptionErrorProxy.reset();
    ConnectionChecker::SetPingAddress({});
}

void AppEnvironment::ReopenSettings()
{
    Settings::Release();
    Settings::Initialize();
}

}
