#pragma once

#include "host/app/Application.h"
#include "support/HostTest.h"
#include "support/QtWarnings.h"

namespace Quorvane {

/// A HostTest whose scene is shown in a real window. Any warning from Qt fails the test.
class WindowTest : public HostTest {
protected:
    explicit WindowTest(QSize size = {720, 1280});

    QQuickWindow& Window() { return _application->Window(); }
    void Resize(QSize size);

    /// The window's pixels. With a name, also saved as a PNG in the folder VELTARO_SCREENSHOTS, if that is set.
    QImage Screenshot(const QString& name = {});

private:
    const FailOnQtWarnings _warnings;
    std::unique_ptr<Application> _application;
};

}
