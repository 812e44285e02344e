#include "host/app/Templates.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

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
