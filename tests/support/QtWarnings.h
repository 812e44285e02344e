#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace Quorvane {

/// While it exists, any warning from Qt fails the test.
class FailOnQtWarnings {
public:
    FailOnQtWarnings() { qInstallMessageHandler(Report); }
    ~FailOnQtWarnings() { qInstallMessageHandler(nullptr); }

private:
    static void Report(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ADD_FAILURE() << "Qt: " << message.toStdString();
    }
};

}
