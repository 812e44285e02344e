#include "main/DesktopSession.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro {

DesktopSession::DesktopSession(char* program)
    : _arguments{program, nullptr}
{
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        throw InvalidOperationException("There is no display to open a window on.");
    // The templates are part of the program, so a cache of them would only leave files behind.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    _application.emplace(_argumentCount, _arguments);
}

}
