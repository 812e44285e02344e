#include "host/app/Templates.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded before the leak check, which then takes its caches for leaks of unknown origin.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") || GTEST_FLAG_GET(list_tests))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    const QGuiApplication application(argc, argv);
    const int status = RUN_ALL_TESTS();
    Quorvane::Templates::Release();
    return status;
}
