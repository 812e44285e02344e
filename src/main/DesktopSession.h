#pragma once

#include <QGuiApplication>

namespace Quorvane::Veltaro {

/// Qt's application object, for a program that opens a window. Raises where Qt would abort for want of a display.
class DesktopSession {
public:
    explicit DesktopSession(char* program);

private:
    int _argumentCount = 1;
    char* _arguments[2];
    std::optional<QGuiApplication> _application;
};

}
