#pragma once

#include "host/core/Enum.h"
#include "host/core/Owner.h"

#include <exception>

namespace Quorvane {

VELTARO_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct LogLine {
    LogType type;
    QString text;
    QString stackTrace;
};

/// The log under all other logs. It can be used from any thread.
namespace HostLog {

/// While off, lines are neither printed nor reported.
void SetEnabled(bool enabled);
bool IsEnabled();
void SetPrintsToStandardError(bool prints);

void Write(LogType type, const QString& text);
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
void Exception(std::exception_ptr error);

/// Reports every written line, on the thread that writes it.
void Subscribe(Owner owner, std::function<void(const LogLine&)> listener);
void Unsubscribe(const Owner& owner);

}

/// Runs `action` and logs what it raises. Wraps whatever Qt calls, since no exception may cross into Qt.
template <class Function>
void Guarded(Function&& action) noexcept
{
    try {
        action();
    } catch (...) {
        HostLog::Exception(std::current_exception());
    }
}

}
