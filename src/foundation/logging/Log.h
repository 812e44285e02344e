#pragma once

#include "foundation/extensions/UnsortedExtensions.h"
#include "foundation/logging/LogEvent.h"
#include "host/values/Format.h"

#include <QStringList>

#include <exception>

namespace Quorvane::Utilities {

VELTARO_ENUM(LogLevel, Debug, Info, Warn, Error)

/// Where a message comes from: a name, or an object, which stands for the name of its class.
struct LogFacility {
    LogFacility(QString name)
        : name(std::move(name))
    {
    }
    LogFacility(const char* name)
        : name(QString::fromUtf8(name))
    {
    }
    template <class T>
    LogFacility(const T* caller)
        : name(GetClassName(*caller))
    {
    }

    QString name;
};

/// The levelled front end of the host log. It can be used from any thread.
namespace Log {

LogLevel ShowThisAndMoreGeneral();
void SetShowThisAndMoreGeneral(LogLevel level);
/// Their debug messages pass whatever the level. Change the list only while no other thread logs.
QStringList& ForceDebugDisplayOfThisFacilities();

/// Reports the facility and the text of each accepted message of that level.
LogEvent<QString, QString>& Callback(LogLevel level);
/// Reports each finished line.
LogEvent<QString>& NewLogCallback();

void Error(const LogFacility& facility, const QString& text);
void Warn(const LogFacility& facility, const QString& text);
void Info(const LogFacility& facility, const QString& text);
void Debug(const LogFacility& facility, const QString& text);

/// One line for each error of the chain, outermost first. In a catch block, pass std::current_exception().
void Error(const LogFacility& facility, const QString& message, std::exception_ptr error);
void Error(const LogFacility& facility, std::exception_ptr error);

void ErrorFormat(const LogFacility& facility, const QString& pattern, const auto&... values)
{
    Error(facility, Format(pattern, values...));
}

void WarnFormat(const LogFacility& facility, const QString& pattern, const auto&... values)
{
    Warn(facility, Format(pattern, values...));
}

void InfoFormat(const LogFacility& facility, const QString& pattern, const auto&... values)
{
    Info(facility, Format(pattern, values...));
}

void DebugFormat(const LogFacility& facility, const QString& pattern, const auto&... values)
{
    Debug(facility, Format(pattern, values...));
}

}

/// Assertions that log an error instead of raising one.
namespace Utils {

void Assert(const LogFacility& facility, bool condition, const QString& text = "Assertion failed");
void Assert(std::same_as<bool> auto condition, const QString& text = "Assertion failed")
{
    Assert("ASSERT", condition, text);
}

}

}
