#include "support/WindowTest.h"

#include "host/app/Screen.h"
#include "host/frames/FrameLoop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>

namespace Quorvane {

WindowTest::WindowTest(QSize size)
    : _application(std::make_unique<Application>("Test", size))
{
    EXPECT_TRUE(Await([this] { return Window().isExposed(); }));
}

void WindowTest::Resize(QSize size)
{
    Window().resize(size);
    // Otherwise the display's answer to an earlier resize could arrive after this one.
    QGuiApplication::sync();
    EXPECT_TRUE(Await([size] { return Screen::Size() == Vector2(size.width(), size.height()); }));
    Frames(2);
}

QImage WindowTest::Screenshot(const QString& name)
{
    FrameLoop::LayoutRequested()();
    QImage pixels = Window().grabWindow();
    // After a resize, the surface keeps its old size until Qt has painted a frame of its own.
    for (const QDeadlineTimer deadline(30'000); pixels.size() != Window().size() && !deadline.hasExpired();) {
        Window().update();
        QCoreApplication::processEvents();
        pixels = Window().grabWindow();
    }
    EXPECT_EQ(pixels.size(), Window().size());
    const QString folder = qEnvironmentVariable("VELTARO_SCREENSHOTS");
    if (!name.isEmpty() && !folder.isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(folder) && pixels.save(folder + "/" + name + ".png"));
    }
    return pixels;
}

}
