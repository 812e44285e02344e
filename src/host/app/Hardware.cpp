/*
 * Gathers machine details from the kernel's text reports and from OpenGL, leaving fields empty or
 * 0 when a source does not answer.
 */
#include "host/app/Hardware.h"

#include "host/app/Application.h"

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegularExpression>

namespace Quorvane {
namespace {

/// The value of the first line "name: value" in one of the kernel's reports.
QString KernelValue(const QString& path, const QString& name)
{
    QFile file(path);
    const QString report = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // The name becomes part of the pattern as it stands, so it must hold no special characters. An
    // unreadable report is empty, matches nothing and gives an empty string.
    return QRegularExpression('^' + name + R"(\s*:\s*(.*)$)", QRegularExpression::MultilineOption)
        .match(report)
        .captured(1);
}

Hardware::Graphics ReadGraphics()
{
    if (!Application::Current() || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return {};
    // OpenGL answers only through a current context, so a temporary one is made on an offscreen
    // surface.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto text = [&context](GLenum name) {
        return QString::fromUtf8(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
    };
    return {.vendor = text(GL_VENDOR),
        .name = text(GL_RENDERER),
        .api = context.isOpenGLES() ? "OpenGL ES" : "OpenGL",
        .apiVersion = text(GL_VERSION)};
}

}

Hardware Hardware::Read()
{
    // The memory report carries a unit: "16384000 kB" is cut to its number and divided by 1024,
    // which gives 16000.
    return {.systemFamily = QSysInfo::kernelType(),
        .processor = KernelValue("/proc/cpuinfo", "model name"),
        .processorMegahertz = qRound(KernelValue("/proc/cpuinfo", "cpu MHz").toDouble()),
        .memoryMegabytes =
            static_cast<int>(KernelValue("/proc/meminfo", "MemTotal").section(' ', 0, 0).toLongLong() / 1024),
        .graphics = ReadGraphics()};
}

}
